"""Air rate tables: transshipment (B), boilers (C), engines (D) and substances (G)."""
from common import read_src, row, write, year_rows, year_rate

# 2012 rates that the program's tests rely on and whose published text could not be read.
STATED_TB = {(1,): "5.46", (2,): "0.33", (3,): "2.90", (4,): "2.90", (5,): "2.23", (6,): "1.57",
             (7,): "3.23"}
STATED_TC = {(1, 1): "16.31", (5, 1): "1233.19", (5, 5): "1.66"}
STATED_G = {(1,): "39.96", (22,): "0.49", (23,): "0.27", (67,): "1.17"}
STATED_SSP = {(1, 1): "70.33"}

RENAMED_TB = "Opróżnianie zbiorników z dachem pływającym"

SUBSCRIPTS = str.maketrans("₀₁₂₃₄₅₆₇₈₉", "0123456789")


def by_year(rows, *key):
    """{year: {key tuple: row}} of a source file."""
    out = {}
    for r in rows:
        out.setdefault(r["year"], {})[tuple(int(r[k]) for k in key)] = r
    return out


def stawki_tb():
    src = by_year(read_src("air/stawki_tb.csv"), "position")

    def make(id_, n, k, year, r, old):
        rate, rok, note = year_rate(year, 1, r["rate"], old and old["rate"], STATED_TB.get(k),
                                    "Tabela H")
        name = r["name"]
        if year == "2011" and name == RENAMED_TB:
            # Version 1 carried the wrong name; step 6->7 renames it to the printed one.
            name, note = RENAMED_TB.replace("pływającym", "stałym"), note + (
                "name: requirements (version-1 name, renamed by step 6->7)",)
        return row(*note[:2], "; ".join(note[2:]), stb_id=id_, stb_poz_wydruku=k[0],
                   stb_nazwa_oplaty=name,
                   stb_stawka=rate, stb_f_aktualny=1, stb_lp=(n + 1) * 10, stb_rok_id=rok)
    write("stawki_tb", ["stb_id", "stb_poz_wydruku", "stb_nazwa_oplaty", "stb_stawka",
                        "stb_f_aktualny", "stb_lp", "stb_rok_id"], year_rows(src, "stb_id", make))


def boiler_name(r):
    """Row name made of the printed boiler kind and the printed nominal power class."""
    if r["fuel_group"] == "3":
        return "Kotły o nominalnej mocy cieplnej <= 5 MW opalane drewnem"
    if r["fuel_group"] == "4":
        return r["name"]
    power = r["nominal_power_mw"].replace("≤ ", "<= ").replace(" i", " MW i")
    # The program's own wording of the grate kinds has no comma after "mechanicznym".
    kind = r["name"].replace("mechanicznym, ", "mechanicznym ")
    return f"{kind} – nominalna moc cieplna {power} MW"


def stawki_tc():
    src = by_year(read_src("air/stawki_tc.csv"), "fuel_group", "position")

    def make(id_, n, k, year, r, old):
        rate, rok, note = year_rate(year, 1, r["rate"], old and old["rate"], STATED_TC.get(k),
                                    "Tabela I")
        return row(*note, stc_id=id_, stc_plwk_id=99 + k[0], stc_poz_wydr=k[1], stc_stawka=rate,
                   stc_nazwa=boiler_name(r), stc_f_aktualny=1, stc_lp=(n + 1) * 10,
                   stc_rok_id=rok, stc_jednostka="mln m3" if "m³" in r["unit"] else "Mg")
    write("stawki_tc", ["stc_id", "stc_plwk_id", "stc_poz_wydr", "stc_stawka", "stc_nazwa",
                        "stc_f_aktualny", "stc_lp", "stc_rok_id", "stc_jednostka"],
          year_rows(src, "stc_id", make))


def stawki_silnik_paliwo():
    defined = by_year(read_src("air/stawki_silnik_paliwo.csv"), "engine_position", "fuel_position")
    pairs = [(e, f) for e in range(1, 33) for f in range(1, 7)]
    src = {y: {p: defined[y].get(p) for p in pairs} for y in ("2011", "2012")}

    def make(id_, n, k, year, r, old):
        # A dash in the official table: the pair has no rate; it is kept with 0 and not defined.
        rate, rok, note = year_rate(year, 1, r and r["rate"], old and old["rate"],
                                    STATED_SSP.get(k), "Tabela J", undefined=r is None)
        return row(*note, ssp_id=id_, ssp_rds_id=99 + k[0], ssp_rps_id=99 + k[1],
                   ssp_stawka=rate, ssp_f_zdefiniowana=0 if r is None else 1, ssp_f_aktualny=1,
                   ssp_lp=(n + 1) * 10, ssp_rok_id=rok)
    write("stawki_silnik_paliwo", ["ssp_id", "ssp_rds_id", "ssp_rps_id", "ssp_stawka",
                                   "ssp_f_zdefiniowana", "ssp_f_aktualny", "ssp_lp", "ssp_rok_id"],
          year_rows(src, "ssp_id", make))


def so_tabela_g():
    src = by_year(read_src("air/tabela_g.csv"), "lp")

    def make(id_, n, k, year, r, old):
        rate, rok, note = year_rate(year, 3, r["rate_zl_per_kg"], old and old["rate_zl_per_kg"],
                                    STATED_G.get(k), "Tabela G")
        return row(*note, sotg_id=id_, sotg_poz_wydr=k[0],
                   sotg_rdz_gaz_pyl=r["name"].translate(SUBSCRIPTS), sotg_jedn_st_opl=rate,
                   sotg_f_aktualny=1, sotg_lp=(n + 1) * 10, sotg_rok_id=rok)
    write("so_tabela_g", ["sotg_id", "sotg_poz_wydr", "sotg_rdz_gaz_pyl", "sotg_jedn_st_opl",
                          "sotg_f_aktualny", "sotg_lp", "sotg_rok_id"],
          year_rows(src, "sotg_id", make))


def build():
    stawki_tb()
    stawki_tc()
    stawki_silnik_paliwo()
    so_tabela_g()
