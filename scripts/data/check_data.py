#!/usr/bin/env python3
"""Self-check of data/*.csv: parses, keys unique, annotations set, counts as fixed for the database.

Usage: check_data.py [data-dir]   exit 0 when every check passes.
"""
import csv
import glob
import os
import sys
from collections import Counter
from decimal import Decimal, InvalidOperation, ROUND_HALF_UP

RATE_SUFFIXES = ("_kwota", "_stawka", "_wartosc", "_wspolczynnik", "_st_opl", "_roznicujacy")
STATUSES = {"published", "derived", "unverified", "requirements"}

# table -> {step: (rows, first key, last key)}; None = range not fixed.
EXPECTED = {
    "wojewodztwa": {1: (16, 100, 115)},
    "powiaty": {1: (380, 100, 479)},
    "gminy": {1: (2479, 100, 2578)},
    "rodzaje_jednostek_teryt": {1: (3, 100, 102)},
    "lata": {1: (1, 1001, 1001), 7: (1, 1002, 1002)},
    "polrocza": {1: (2, 100, 101)},
    "stan_zestawienia": {1: (3, 100, 102)},
    "paliwa_kotlow": {1: (5, 100, 104)},
    "rodzaje_paliw_silnik": {1: (6, 100, 105)},
    "rodzaje_silnikow": {1: (32, 100, 131)},
    "typ_ujecia_wody": {1: (2, 100, 101)},
    "statusy_pozwolen_wp": {1: (4, 100, 103)},
    "rodzaj_uw_pow": {1: (2, 100, 101)},
    "rdz_odbiornikow_sc": {2: (5, 100, 104)},
    "rdz_terenu_sc": {2: (5, 100, 104)},
    "kody_rdz_sc": {2: (5, 100, 104)},
    "statusy_pozwolen_wp_sc": {2: (3, 100, 102)},
    "wskazniki_ta_sc": {2: (16, 100, 115)},
    "statusy_pozwolen_gp": {3: (3, 100, 102)},
    "rdz_decyzji_odpd": {5: (4, 100, 103)},
    "statusy_dec_odpd": {5: (3, 100, 102)},
    "typy_skladow_odpd": {5: (2, 100, 101)},
    "so_tabela_a": {2: (5, 100, 104), 7: (5, None, None)},
    "so_tabela_b": {2: (2, 100, 101), 7: (2, None, None)},
    "so_tabela_c": {2: (3, 100, 102), 7: (3, None, None)},
    "so_tabela_d": {2: (5, 100, 104), 7: (5, None, None)},
    "wsp_rozn_sc": {2: (4, 100, 103)},
    "so_tabela_g": {3: (67, 100, 166), 7: (67, None, None)},
    "so_tabela_l": {5: (1054, 100, 1153), 7: (1054, 1200, 2253)},
    "wsp_rozn_odpd": {5: (7, 100, 106)},
    "stawki_pw": {1: (5, 100, 104), 7: (5, None, None)},
    "stawki_tb": {1: (7, 100, 106), 7: (7, None, None)},
    "stawki_tc": {1: (19, 100, 118), 7: (19, 119, 137)},
    "stawki_silnik_paliwo": {1: (192, 100, 291), 7: (192, None, None)},
    "wsp_rozn_pw": {1: (11, 100, 110)},
    "rzgw": {1: (8, 100, 107)},
    "szablony_poz_zzb": {1: (29, 100, 128)},
    "upr_fun": {1: (None, 100, None)},
}

# Text widths of the columns (characters).
WIDTHS = {
    "woj_nazwa": 24, "woj_identyfikator": 8, "pow_nazwa": 24, "pow_identyfikator": 8,
    "gm_identyfikator": 8, "gm_nazwa": 64, "rjt_nazwa": 64, "rjt_skrot": 8, "plwk_nazwa": 16,
    "plwk_nazwa_n": 16, "plwk_opis_wydr": 128, "rps_nazwa": 128, "rds_nazwa": 256,
    "tuw_nazwa": 40, "rdzuwpw_nazwa": 40, "ros_nazwa": 40, "krsc_kod": 4, "krsc_opis": 256,
    "spwsc_nazwa": 40, "wtasc_nazwa": 40, "wtasc_grupa_0": 40, "wtasc_grupa_1": 40,
    "spwgp_nazwa": 40, "sdcodpd_nazwa": 40, "rdodpd_nazwa": 96, "tsodpd_nazwa": 16,
    "pr_nazwa": 16, "stz_nazwa": 16, "spzzb_lp_wydr": 16, "spzzb_etykieta_frm": 256,
    "spzzb_etykieta_prt": 256, "spzzb_kod_tabeli": 8, "sota_wskaznik": 128, "sota_kod": 16,
    "sotb_nazwa": 64, "sotb_opis": 1024, "sotb_kod": 16, "sotc_nazwa": 128, "sotc_kod": 16,
    "sotd_nazwa": 256, "sotd_kod": 16, "sotg_rdz_gaz_pyl": 256, "sotl_kod": 9,
    "sotl_rodzaj": 400, "sotl_h_grupa": 9, "sotl_h_podgrupa": 9, "sotl_przypis": 16,
    "spw_nazwa": 40, "spw_opis": 256, "stb_nazwa_oplaty": 64, "stc_nazwa": 128,
    "stc_jednostka": 8, "wrpw_nazwa": 136, "wrsc_rdz_scieku": 40, "wrsc_wskaznik": 16,
    "wrodpd_nazwa": 128, "rzgw_nazwa": 80, "uf_nazwa": 128, "rts_nazwa": 256,
}

# Unique keys besides the primary key.
UNIQUE = {
    "so_tabela_a": [("sota_rok_id", "sota_kod")], "so_tabela_b": [("sotb_rok_id", "sotb_kod")],
    "so_tabela_c": [("sotc_rok_id", "sotc_kod")], "so_tabela_d": [("sotd_rok_id", "sotd_kod")],
    "so_tabela_l": [("sotl_rok_id", "sotl_kod")],
    "stawki_pw": [("spw_rok_id", "spw_tuw_id", "spw_nazwa")],
    "stawki_tb": [("stb_rok_id", "stb_nazwa_oplaty")],
    "stawki_tc": [("stc_rok_id", "stc_plwk_id", "stc_nazwa")],
    "stawki_silnik_paliwo": [("ssp_rok_id", "ssp_rds_id", "ssp_rps_id")],
    "wsp_rozn_sc": [("wrsc_rdz_scieku", "wrsc_wskaznik")],
    "rdz_odbiornikow_sc": [("ros_nazwa",)], "statusy_pozwolen_wp_sc": [("spwsc_nazwa",)],
    "statusy_pozwolen_gp": [("spwgp_nazwa",)], "statusy_dec_odpd": [("sdcodpd_nazwa",)],
    "rdz_decyzji_odpd": [("rdodpd_nazwa",)], "typy_skladow_odpd": [("tsodpd_nazwa",)],
    "wsp_rozn_odpd": [("wrodpd_nazwa",)], "gminy": [("gm_identyfikator",)],
    "powiaty": [("pow_identyfikator",)], "wojewodztwa": [("woj_identyfikator",)],
    "lata": [("rok_nazwa",)],
}

# Columns that refer to a delivered table: column -> (table, key column).
REFERENCES = {
    "pow_woj_id": ("wojewodztwa", "woj_id"), "gm_pow_id": ("powiaty", "pow_id"),
    "gm_rjt_id": ("rodzaje_jednostek_teryt", "rjt_id"), "stc_plwk_id": ("paliwa_kotlow", "plwk_id"),
    "ssp_rds_id": ("rodzaje_silnikow", "rds_id"), "ssp_rps_id": ("rodzaje_paliw_silnik", "rps_id"),
    "spw_tuw_id": ("typ_ujecia_wody", "tuw_id"), "wrpw_tuw_id": ("typ_ujecia_wody", "tuw_id"),
}


def check_references(data, errors):
    """Every referring value, and every rate year, exists in the table referred to."""
    def column(table, col):
        if not os.path.exists(os.path.join(data, table + ".csv")):
            return []
        with open(os.path.join(data, table + ".csv"), encoding="utf-8", newline="") as f:
            return [r[col] for r in csv.DictReader(f)]
    years = set(column("lata", "rok_id"))
    for path in sorted(glob.glob(os.path.join(data, "*.csv"))):
        table = os.path.splitext(os.path.basename(path))[0]
        with open(path, encoding="utf-8", newline="") as f:
            rows = list(csv.DictReader(f))
        for col in rows[0] if rows else []:
            target = REFERENCES.get(col)
            keys = set(column(*target)) if target else years if col.endswith("_rok_id") else None
            if keys is None:
                continue
            missing = {r[col] for r in rows} - keys
            if missing:
                errors.append(f"{table}: {col} refers to missing keys {sorted(missing)[:5]}")


def check_table(path, errors):
    table = os.path.splitext(os.path.basename(path))[0]
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    header, body = rows[0], rows[1:]
    cols = [c for c in header if not c.startswith("_")]
    prefix = cols[0][:-3]
    err = lambda msg: errors.append(f"{table}: {msg}")
    if not cols[0].endswith("_id"):
        err("first column is not the key")
    for c in cols:
        if not c.startswith(prefix + "_"):
            err(f"column {c} lacks the prefix {prefix}_")
    for c in ("_step", "_status", "_source"):
        if c not in header:
            err(f"missing {c}")
    ix = {c: header.index(c) for c in header}
    keys = Counter()
    steps = {}
    for n, r in enumerate(body, 2):
        if len(r) != len(header):
            err(f"line {n}: {len(r)} cells, header has {len(header)}")
            continue
        try:
            key = int(r[0])
        except ValueError:
            err(f"line {n}: key {r[0]!r} is not an integer")
            continue
        keys[key] += 1
        step = r[ix["_step"]]
        if step not in {str(s) for s in range(1, 8)}:
            err(f"line {n}: bad _step {step!r}")
        if r[ix["_status"]] not in STATUSES:
            err(f"line {n}: bad _status {r[ix['_status']]!r}")
        if not r[ix["_source"]]:
            err(f"line {n}: empty _source")
        for c, v in zip(header, r):
            try:
                v.encode("cp1250")
            except UnicodeEncodeError:
                err(f"line {n}: {c} not encodable in WIN1250: {v!r}")
            if len(v) > WIDTHS.get(c, 1 << 20):
                err(f"line {n}: {c} longer than {WIDTHS[c]}: {v!r}")
            if c.endswith(RATE_SUFFIXES) and v:
                try:
                    Decimal(v)
                except InvalidOperation:
                    err(f"line {n}: {c} is not a decimal: {v!r}")
        steps.setdefault(int(step) if step.isdigit() else 0, []).append(key)
    for k, c in keys.items():
        if c > 1:
            err(f"key {k} occurs {c} times")
    for cols_ in UNIQUE.get(table, []):
        seen = Counter(tuple(r[ix[c]] for c in cols_) for r in body if len(r) == len(header))
        for value, c in seen.items():
            if c > 1:
                err(f"unique {cols_} = {value} occurs {c} times")
    for step, (count, first, last) in EXPECTED.get(table, {}).items():
        got = sorted(steps.get(step, []))
        if count is not None and len(got) != count:
            err(f"step {step}: {len(got)} rows, expected {count}")
        if got and first is not None and got[0] != first:
            err(f"step {step}: first key {got[0]}, expected {first}")
        if got and last is not None and got[-1] != last:
            err(f"step {step}: last key {got[-1]}, expected {last}")
    if table in EXPECTED and set(steps) - set(EXPECTED[table]):
        err(f"unexpected steps {sorted(set(steps) - set(EXPECTED[table]))}")
    print(f"{table}: {len(body)} rows, steps {dict(sorted((s, len(k)) for s, k in steps.items()))}")
    return table


def check_indexation(path, errors):
    """Every 2012 rate equals the 2011 rate of the same row x 1.026, rounded to its decimals."""
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    year_col = next((c for c in rows[0] if c.endswith("_rok_id")), None) if rows else None
    rate_col = next((c for c in rows[0] if c.endswith(RATE_SUFFIXES)), None) if rows else None
    if not year_col or not rate_col:
        return
    lp_col = next(c for c in rows[0] if c.endswith("_lp"))
    by_lp = {}
    for r in rows:
        by_lp.setdefault(r[lp_col], {})[r[year_col]] = r
    table = os.path.splitext(os.path.basename(path))[0]
    for lp, pair in by_lp.items():
        a, b = pair.get("1001"), pair.get("1002")
        if not a or not b or not a[rate_col]:
            continue
        q = Decimal(1).scaleb(-len(a[rate_col].partition(".")[2]))
        want = (Decimal(a[rate_col]) * Decimal("1.026")).quantize(q, rounding=ROUND_HALF_UP)
        if Decimal(b[rate_col]) != want:
            errors.append(f"{table}: lp {lp}: 2012 {b[rate_col]} != 2011 {a[rate_col]} x 1.026")


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
    errors = []
    paths = sorted(glob.glob(os.path.join(data, "*.csv")))
    seen = {check_table(p, errors) for p in paths}
    for p in paths:
        check_indexation(p, errors)
    check_references(data, errors)
    for missing in sorted(set(EXPECTED) - seen):
        errors.append(f"{missing}: file missing")
    for e in errors:
        print("ERROR", e)
    print("OK" if not errors else f"{len(errors)} errors")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
