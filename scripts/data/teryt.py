"""Territorial units (TERC register) for the version-1 database."""
from common import read_src, row, write, TERC

KINDS = (1, 2, 3)  # commune kinds of the register: urban, rural, urban-rural


def build():
    kinds = {int(r["RODZ"]): r for r in read_src("teryt/rodzaje.csv")}
    rjt_id = {k: 100 + i for i, k in enumerate(KINDS)}
    write("rodzaje_jednostek_teryt",
          ["rjt_id", "rjt_nazwa", "rjt_skrot", "rjt_f_aktualny", "rjt_lp"],
          [row(1, "published", "GUS eTERYT (names); GUS statistical tables (short forms)",
               rjt_id=rjt_id[k], rjt_nazwa=kinds[k]["name"], rjt_skrot=kinds[k]["short"],
               rjt_f_aktualny=1, rjt_lp=(i + 1) * 10)
           for i, k in enumerate(KINDS)])

    woj, pow_, gm = [], [], []
    woj_id, pow_id = {}, {}
    for r in read_src("teryt/terc.csv"):
        if r["STAN_NA"] != "2026-01-01":
            raise ValueError("unexpected TERC state " + r["STAN_NA"])
        if not r["POW"]:
            woj_id[r["WOJ"]] = 100 + len(woj)
            woj.append(row(1, "published", TERC, woj_id=woj_id[r["WOJ"]], woj_nazwa=r["NAZWA"],
                           woj_identyfikator=r["WOJ"], woj_f_aktualny=1, woj_lp=len(woj) * 10 + 10))
        elif not r["GMI"]:
            key = r["WOJ"] + r["POW"]
            pow_id[key] = 100 + len(pow_)
            pow_.append(row(1, "published", TERC, pow_id=pow_id[key], pow_woj_id=woj_id[r["WOJ"]],
                            pow_nazwa=r["NAZWA"], pow_identyfikator=key, pow_f_aktualny=1,
                            pow_lp=len(pow_) * 10 + 10))
        elif int(r["RODZ"]) in KINDS:
            ident = r["WOJ"] + r["POW"] + r["GMI"] + r["RODZ"]
            gm.append(row(1, "published", TERC, gm_id=100 + len(gm),
                          gm_pow_id=pow_id[r["WOJ"] + r["POW"]], gm_identyfikator=ident,
                          gm_f_aktualny=1, gm_lp=len(gm) * 10 + 10, gm_nazwa=r["NAZWA"],
                          gm_rjt_id=rjt_id[int(r["RODZ"])]))
    write("wojewodztwa", ["woj_id", "woj_nazwa", "woj_identyfikator", "woj_f_aktualny", "woj_lp"], woj)
    write("powiaty", ["pow_id", "pow_woj_id", "pow_nazwa", "pow_identyfikator", "pow_f_aktualny",
                      "pow_lp"], pow_)
    write("gminy", ["gm_id", "gm_pow_id", "gm_identyfikator", "gm_f_aktualny", "gm_lp", "gm_nazwa",
                    "gm_rjt_id"], gm)
