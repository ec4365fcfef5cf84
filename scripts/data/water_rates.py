"""Water intake, sewage and waste coefficient tables."""
from common import (read_src, row, write, year_rows, year_rate, dictionary, DU_RATES, REQUIREMENTS)

# 2012 rates that the program's tests rely on and whose published text could not be read.
STATED_PW = {("underground", "kod a"): "0.062", ("underground", "kod b"): "0.089",
             ("underground", "kod c"): "0.105", ("surface", "kod a"): "0.037",
             ("surface", "kod b"): "0.052"}
STATED_SEWAGE = {"B1": "41.74", "B2": "114.14", "C_32_35": "1.25", "C_gt35": "3.88",
                 "D1": "0.27", "D2": "0.064", "D3": "0.052", "D4": "0.079"}
TUW = {"underground": 100, "surface": 101}

SEWAGE_CODES = {"A1": "BZT5", "A2": "ChZT-Cr", "A3": "ZO", "A4": "Cl+SO4", "A5": "Cl+SO4-RZGW-Gd",
                "B1": "FENOLE-LOTNE", "B2": "INNE-SUBSTANCJE", "C_26_32": "TEMP_26_32",
                "C_32_35": "TEMP_32_35", "C_gt35": "TEMP_>35", "D1": "T_PRZEMYSL", "D2": "PORTY",
                "D3": "DROGI_SZCZELNE", "D4": "DROGI_NIESZCZ", "D5": "DROGI_SZCZ1300"}

# Coefficient names that do not fit the 136 characters of the name column, shortened.
SHORT_PW = {
    "§ 9 ust. 5 pkt 1 (wykaz zał. 3, objaśnienie 4 lit. a)":
        "woda nie podlega uzdatnianiu albo podlega wyłącznie dezynfekcji, demineralizacji lub "
        "innym procesom niewymienionym w pkt 2—5",
    "§ 9 ust. 6 pkt 1 lit. b (wykaz zał. 3, objaśnienie 9 lit. a)":
        "przy uzdatnianiu wody za pomocą cedzenia na kratach lub sitach oraz usuwania zawiesin "
        "bez chemicznych środków wspomagających",
    "§ 9 ust. 6 pkt 3 (wykaz zał. 3, objaśnienie 9 lit. c)":
        "przy koagulacji, flokulacji lub filtracji powolnej albo przy odżelazianiu lub "
        "odmanganianiu wody z ujęć infiltracyjnych",
}
SHORT_RZGW = {"Regionalny Zarząd Gospodarki Wodnej": "RZGW",
              "na terenie województw: łódzkiego, małopolskiego, podkarpackiego, śląskiego i "
              "świętokrzyskiego": "łódzkie, małopolskie, podkarpackie, śląskie, świętokrzyskie",
              "na pozostałym obszarze": "pozostały obszar"}


def stawki_pw():
    src = {}
    for r in read_src("water/stawki_pw.csv"):
        src.setdefault(r["year"], {})[(r["intake_type"], r["code"])] = r
    positions = {}

    def make(id_, n, k, year, r, old):
        rate, rok, note = year_rate(year, 1, r["rate"], old and old["rate"], STATED_PW[k],
                                    "Tabela F")
        pos = positions.setdefault(k, sum(1 for p in positions if p[0] == k[0]) + 1)
        return row(*note, spw_id=id_, spw_tuw_id=TUW[k[0]], spw_nazwa=k[1], spw_stawka=rate,
                   spw_poz_wydr=pos, spw_f_aktualny=1, spw_lp=(n + 1) * 10,
                   spw_opis=r["description"], spw_rok_id=rok)
    write("stawki_pw", ["spw_id", "spw_tuw_id", "spw_nazwa", "spw_stawka", "spw_poz_wydr",
                        "spw_f_aktualny", "spw_lp", "spw_opis", "spw_rok_id"],
          year_rows(src, "spw_id", make))


def sewage_tables():
    src = {}
    for r in read_src("water/sewage.csv"):
        src.setdefault(r["table"], {}).setdefault(r["year"], {})[r["code_hint"]] = r
    specs = {
        "A": ("so_tabela_a", "sota", ["sota_wskaznik", "sota_kwota"]),
        "B": ("so_tabela_b", "sotb", ["sotb_nazwa", "sotb_kwota", "sotb_opis"]),
        "C": ("so_tabela_c", "sotc", ["sotc_nazwa", "sotc_kwota"]),
        "D": ("so_tabela_d", "sotd", ["sotd_nazwa", "sotd_kwota"]),
    }
    for letter, (table, p, own) in specs.items():
        def make(id_, n, k, year, r, old, p=p, own=own, letter=letter):
            rate, rok, note = year_rate(year, 2, r["rate"], old and old["rate"],
                                        STATED_SEWAGE.get(k), "zał. 2 Tabela " + letter)
            cols = {own[0]: r["name"], own[1]: rate}
            if letter == "B":
                # The second row's printed name is the list of substances; it goes to the
                # description and the row is named after its code.
                cols[own[0]] = "Fenole lotne" if k == "B1" else "Inne substancje"
                cols[own[2]] = r["name"]
            if letter == "D":
                cols["sotd_poz_wydr"] = n + 1
            return row(*note, **{f"{p}_id": id_}, **cols, **{f"{p}_f_aktualny": 1,
                       f"{p}_lp": (n + 1) * 10, f"{p}_rok_id": rok, f"{p}_kod": SEWAGE_CODES[k]})
        tail = ["sotd_poz_wydr"] if letter == "D" else []
        write(table, [f"{p}_id"] + own + [f"{p}_f_aktualny", f"{p}_lp", f"{p}_rok_id"] + tail
              + [f"{p}_kod"], year_rows(src[letter], f"{p}_id", make))


def coefficients():
    rows = read_src("water/wsp_rozn_pw.csv")
    write("wsp_rozn_pw", ["wrpw_id", "wrpw_tuw_id", "wrpw_nazwa", "wrpw_wartosc",
                          "wrpw_f_aktualny", "wrpw_lp"],
          [row(1, "published", f"{DU_RATES} {r['position'].split(' (')[0]}", wrpw_id=100 + n,
               wrpw_tuw_id=TUW[r["intake_type"]], wrpw_nazwa=SHORT_PW.get(r["position"], r["name"]),
               wrpw_wartosc=r["value"], wrpw_f_aktualny=1, wrpw_lp=(n + 1) * 10)
           for n, r in enumerate(rows)])

    def short(name):
        for long, abbr in SHORT_RZGW.items():
            name = name.replace(long, abbr)
        return name
    write("rzgw", ["rzgw_id", "rzgw_nazwa", "rzgw_wsp_roznicujacy", "rzgw_f_aktualny", "rzgw_lp"],
          [row(1, "published", DU_RATES + " § 9 ust. 10", rzgw_id=100 + n,
               rzgw_nazwa=short(r["name"]), rzgw_wsp_roznicujacy=r["coefficient"],
               rzgw_f_aktualny=1, rzgw_lp=(n + 1) * 10)
           for n, r in enumerate(read_src("water/rzgw.csv"))])

    sewage = [("Ścieki bytowe", "BZT5", "0.3"), ("Ścieki bytowe", "ChZTChr", "0.4"),
              ("Ścieki komunalne", "BZT5", "0.4"), ("Ścieki komunalne", "ChZTChr", "0.5")]
    write("wsp_rozn_sc", ["wrsc_id", "wrsc_rdz_scieku", "wrsc_wskaznik", "wrsc_wspolczynnik",
                          "wrsc_f_aktualny", "wrsc_lp"],
          [row(2, "requirements", REQUIREMENTS + "; " + DU_RATES + " § 3 ust. 4-5", wrsc_id=100 + n,
               wrsc_rdz_scieku=kind, wrsc_wskaznik=ind, wrsc_wspolczynnik=v, wrsc_f_aktualny=1,
               wrsc_lp=(n + 1) * 10) for n, (kind, ind, v) in enumerate(sewage)])

    waste = [
        ("składowanie odpadów z zachowaniem wszystkich wymogów prawnych", "0.00"),
        ("składowania odpadów bez uzyskania decyzji zatwierdzającej instrukcję eksploatacji "
         "składowiska odpadów", "0.05"),
        ("magazynowania odpadów bez wymaganej decyzji określającej sposób i miejsce "
         "magazynowania", "0.05"),
        ("składowania odpadów w miejscu na ten cel nieprzeznaczonym (każde inne miejsce niż "
         "legalne składowisko odpadów)", "0.10"),
        ("pozbycie się odpadów nad brzegami zbiorników wodnych", "0.15"),
        ("pozbycie się odpadów na terenach parków narodowych i rezerwatów przyrody", "0.15"),
        ("pozbycie się odpadów na terenach leśnych albo uzdrowiskowych lub na terenach "
         "rekreacyjno-wypoczynkowych", "0.15"),
    ]
    write("wsp_rozn_odpd", ["wrodpd_id", "wrodpd_nazwa", "wrodpd_wartosc", "wrodpd_f_aktualny",
                            "wrodpd_lp"],
          dictionary("wrodpd", [n for n, _ in waste], 5, "requirements", REQUIREMENTS,
                     extra=[{"wrodpd_wartosc": v} for _, v in waste]))


def build():
    stawki_pw()
    sewage_tables()
    coefficients()
