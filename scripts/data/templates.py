"""Collective summary position templates and the program functions for user rights."""
from common import read_src, row, write, DU_FORMS, REQUIREMENTS

FORM = DU_FORMS + " zał. 1"

# Template id -> print order of the official summary form; the fee logic fetches amounts by id.
# Rows of the form's second page whose number, code or wording could not be read are completed
# (lp, code, name) and marked derived. Section headings are numbered without a dot so that no
# section sum counts them.
COMPLETED = {
    100: ("1", None, None), 107: ("2", None, None), 112: ("3", None, None),
    118: (None, "A", None),
    119: ("3.2.", "B", "Wody chłodnicze"),
    120: ("3.3.", "C", None),
    121: ("3.4.", None, None),
    122: ("3.5.", "E", "Wody wykorzystane, odprowadzane z obiektów chowu lub hodowli ryb innych niż "
                       "łososiowate lub innych organizmów wodnych"),
    123: ("III", None, None), 124: ("4", None, None),
    125: ("4.1.", None, None), 126: ("4.2.", "B", None), 127: ("IV", None, None),
    128: ("suma", None, None),
}

MENU = [
    "Kartoteki / Zestawienia",
    "Kartoteki / Podmioty",
    "Ustawienia / Słowniki / Aplikacja / Użytkownicy",
    "Ustawienia / Słowniki / Pobór wody / RZGW",
    "Ustawienia / Słowniki / Pobór wody / Typy ujęć wody",
    "Ustawienia / Słowniki / Pobór wody / Rodzaje ujęć wody pow.",
    "Ustawienia / Słowniki / Pobór wody / Stawki opłat za pobór wody",
    "Ustawienia / Słowniki / Pobór wody / Współczynniki różnicujące dla poboru wody",
    "Ustawienia / Słowniki / Wprowadzanie gazów lub pyłów / Paliwa kotłów",
    "Ustawienia / Słowniki / Wprowadzanie gazów lub pyłów / Rodzaje paliw silnikowych",
    "Ustawienia / Słowniki / Wprowadzanie gazów lub pyłów / Rodzaje silników",
    "Ustawienia / Słowniki / Wprowadzanie gazów lub pyłów / Stawki silnik-paliwo",
    "Ustawienia / Słowniki / Wprowadzanie gazów lub pyłów / Jednostkowe stawki opłat za gazy lub "
    "pyły wprowadzane do powietrza",
    "Ustawienia / Słowniki / Wprowadzanie gazów lub pyłów / Przeładunek paliw - stawki opłat",
    "Ustawienia / Słowniki / Wprowadzanie gazów lub pyłów / Gazy lub pyły z kotłów - stawki opłat",
    "Ustawienia / Słowniki / Ścieki / Stawki opłat / Tabela A",
    "Ustawienia / Słowniki / Ścieki / Stawki opłat / Tabela B",
    "Ustawienia / Słowniki / Ścieki / Stawki opłat / Tabela C",
    "Ustawienia / Słowniki / Ścieki / Stawki opłat / Tabela D",
    "Ustawienia / Słowniki / Ścieki / Rodzaje odbiorników ścieków",
    "Ustawienia / Słowniki / Ścieki / Statusy pozwoleń wodnoprawnych dla ścieków",
    "Ustawienia / Słowniki / Ścieki / Kody rodzajów ścieków",
    "Ustawienia / Słowniki / Ścieki / Współczynniki różnicujące dla ścieków",
    "Ustawienia / Słowniki / Ścieki / Wskaźniki Tabeli A dla ścieków",
    "Ustawienia / Słowniki / Składowanie odpadów / Współczynnki różnicujące",
    "Ustawienia / Słowniki / Składowanie odpadów / Rodzaje odpadów (przegląd)",
    "Ustawienia / Słowniki / Zestawienie / Lata zestawień",
    "Ustawienia / Słowniki / Zestawienie / Półrocza",
    "Ustawienia / Słowniki / Zestawienie / Szablony poz. zestawienia zbiorczego",
    "Ustawienia / Zmień hasło",
]


def templates():
    form = read_src("water/zestawienie_zbiorcze.csv")
    # The form's page 2 shows no cooling-water row; it stands before the rain-water row (id 119).
    form.insert(19, {"lp": "", "name": "", "table_code": ""})
    rows = []
    for n, f in enumerate(form):
        id_ = 100 + n
        lp, code, name = COMPLETED.get(id_, (None, None, None))
        derived = id_ in COMPLETED
        name = name or f["name"]
        rows.append(row(1, "derived" if derived else "published",
                        FORM + ("; completed" if derived else ""),
                        spzzb_id=id_, spzzb_lp_wydr=lp or f["lp"], spzzb_etykieta_frm=name,
                        spzzb_etykieta_prt=name, spzzb_kod_tabeli=code or f["table_code"] or None,
                        spzzb_poz_wydruku=(n + 1) * 10, spzzb_f_aktualny=1, spzzb_lp=(n + 1) * 10))
    write("szablony_poz_zzb", ["spzzb_id", "spzzb_lp_wydr", "spzzb_etykieta_frm",
                               "spzzb_etykieta_prt", "spzzb_kod_tabeli", "spzzb_poz_wydruku",
                               "spzzb_f_aktualny", "spzzb_lp"], rows)


def functions():
    write("upr_fun", ["uf_id", "uf_nr", "uf_nazwa"],
          [row(1, "derived", REQUIREMENTS + " (main menu entries)", uf_id=100 + n, uf_nr=n + 1,
               uf_nazwa=name) for n, name in enumerate(MENU)])


def build():
    templates()
    functions()
