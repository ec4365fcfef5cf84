"""Years, half-years, statement states and the code lists."""
from common import (read_src, row, write, dictionary, YEAR_2011, YEAR_2012, MP_2011, DU_FORMS,
                    REQUIREMENTS, OWN)


def cols(prefix, *own):
    return [f"{prefix}_id"] + [f"{prefix}_{c}" for c in own] + [f"{prefix}_f_aktualny", f"{prefix}_lp"]


def years_and_states():
    write("lata", ["rok_id", "rok_nazwa", "rok_f_aktualny", "rok_lp", "rok_f_st_op"], [
        row(1, "requirements", REQUIREMENTS, rok_id=YEAR_2011, rok_nazwa=2011, rok_f_aktualny=1, rok_lp=10,
            rok_f_st_op=1),
        row(7, "requirements", REQUIREMENTS, rok_id=YEAR_2012, rok_nazwa=2012, rok_f_aktualny=1, rok_lp=10,
            rok_f_st_op=1),
    ])
    write("polrocza", cols("pr", "nazwa", "nr"),
          dictionary("pr", ["I półrocze", "II półrocze"], 1, "derived",
                     DU_FORMS + " (form field 'półrocze')", extra=[{"pr_nr": 1}, {"pr_nr": 2}]))
    write("stan_zestawienia", cols("stz", "nazwa"),
          dictionary("stz", ["W przygotowaniu", "Sprawdzone", "Złożone"], 1,
                     "derived", OWN))


def air_dicts():
    fuels = read_src("air/paliwa_kotlow.csv")
    write("paliwa_kotlow", cols("plwk", "nazwa", "nazwa_n", "opis_wydr"),
          dictionary("plwk", [f["name"] for f in fuels], 1, "published",
                     MP_2011 + " Tabela I",
                     extra=[{"plwk_nazwa_n": f["name_instrumental"], "plwk_opis_wydr": f["heading"]}
                            for f in fuels]))
    # Nominative fuel names as the engine table of the statement form prints them.
    engine_fuels = ["benzyna silnikowa", "gaz płynny propan-butan",
                    "sprężony gaz ziemny (silniki fabrycznie przystosowane do zasilania gazem), "
                    "w tym biometan",
                    "sprężony gaz ziemny (silniki przebudowane), w tym biometan",
                    "olej napędowy", "biodiesel"]
    write("rodzaje_paliw_silnik", cols("rps", "nazwa", "poz_wydruku"),
          dictionary("rps", engine_fuels, 1, "published",
                     DU_FORMS + " zał. 2 Tabela D",
                     extra=[{"rps_poz_wydruku": i + 1} for i in range(len(engine_fuels))]))
    engines = read_src("air/silniki.csv")
    write("rodzaje_silnikow", cols("rds", "nazwa", "poz_wydruku"),
          dictionary("rds", [e["name"] for e in engines], 1, "published",
                     MP_2011 + " Tabela J",
                     extra=[{"rds_poz_wydruku": int(e["position"])} for e in engines]))
    write("statusy_pozwolen_gp", cols("spwgp", "nazwa"),
          dictionary("spwgp", ["jest", "nie ma", "nie obowiązuje"], 3,
                     "requirements", REQUIREMENTS))


def water_dicts():
    write("typ_ujecia_wody", cols("tuw", "nazwa"),
          dictionary("tuw", ["Woda podziemna", "Woda powierzchniowa śródlądowa"],
                     1, "published", MP_2011 + " Tabela F"))
    write("rodzaj_uw_pow", cols("rdzuwpw", "nazwa"),
          dictionary("rdzuwpw", ["płynąca", "stojąca"], 1, "published",
                     DU_FORMS + " zał. 3 'Pobór wody (płynąca, stojąca)'"))
    write("statusy_pozwolen_wp", cols("spw", "nazwa"),
          dictionary("spw", ["Brak pozwolenia", "Jedno pozwolenie",
                                                    "Dwa pozwolenia", "Pozwolenie niewymagane"],
                     1, "derived", "requirements (meaning of ids 100-103); wording own"))


def sewage_dicts():
    write("rdz_odbiornikow_sc", cols("ros", "nazwa"),
          dictionary("ros",
                     ["rzeka", "jezioro", "ziemia", "wewnętrzen wody morskie",
                      "wody morza terytorialnego"], 2, "requirements", REQUIREMENTS))
    areas = [r["name"] for r in read_src("water/sewage.csv") if r["year"] == "2011"
             and r["table"] == "D"]
    write("rdz_terenu_sc", cols("rts", "nazwa"),
          dictionary("rts", areas, 2, "published", MP_2011 + " zał. 2 Tabela D"))
    desc = {r["code"]: r["description"] for r in read_src("water/sewage_codes.csv")}
    # The form's code for salmonid farm water reads "ł"; the program keys it as "rł".
    codes = [("a", desc["a"]), ("b", desc["b"]), ("c", desc["c"]), ("rwś", desc["rwś"]),
             ("rł", desc["ł"])]
    write("kody_rdz_sc", cols("krsc", "kod", "opis"),
          [row(2, "requirements" if kod == "rł" else "published",
               REQUIREMENTS + " (code); " + DU_FORMS + " zał. 4 (description)" if kod == "rł"
               else DU_FORMS + " zał. 1 obj. 5, zał. 4 obj. 2",
               krsc_id=100 + i, krsc_kod=kod, krsc_opis=opis, krsc_f_aktualny=1,
               krsc_lp=(i + 1) * 10)
           for i, (kod, opis) in enumerate(codes)])
    write("statusy_pozwolen_wp_sc", cols("spwsc", "nazwa"),
          dictionary("spwsc", ["jest", "nie ma", "nie obowiązuje"], 2,
                     "requirements", REQUIREMENTS))
    main = ["BZT5", "ChZTCr", "Zawiesina ogólna", "Suma jonów chlorków i siarczanów"]
    metals = ["arsen", "chrom", "cynk", "kadm", "miedź", "nikiel", "ołów", "rtęć", "srebro",
              "wanad", "Pozostałe"]
    groups = ([("Główna", "Główna")] * 4 + [("Inne substancje", "Fenole lotne")]
              + [("Inne substancje", "Metale ciężkie")] * len(metals))
    write("wskazniki_ta_sc", cols("wtasc", "nazwa", "grupa_0", "grupa_1"),
          dictionary("wtasc", main + ["Fenole lotne"] + metals, 2, "requirements", REQUIREMENTS,
                     extra=[{"wtasc_grupa_0": g0, "wtasc_grupa_1": g1} for g0, g1 in groups]))


def waste_dicts():
    write("rdz_decyzji_odpd", cols("rdodpd", "nazwa"),
          dictionary("rdodpd", [
              "Decyzja zatwierdzająca instrukcję eksploatacji składowiska",
              "Zezwolenia na prowadzenie działalności w zakresie odzysku lub unieszkodliwiania "
              "odpadów",
              "Pozwolenie zintegrowane",
              "Inne decyzja w zakresie gospodarki odpadami"], 5, "requirements", REQUIREMENTS))
    write("statusy_dec_odpd", cols("sdcodpd", "nazwa"),
          dictionary("sdcodpd", ["Jest", "Nie ma", "Nie obowiązuje"], 5,
                     "requirements", REQUIREMENTS))
    write("typy_skladow_odpd", cols("tsodpd", "nazwa"),
          dictionary("tsodpd", ["selektywnie", "nieselektywnie"], 5, "requirements",
                     REQUIREMENTS))


def build():
    years_and_states()
    air_dicts()
    water_dicts()
    sewage_dicts()
    waste_dicts()
