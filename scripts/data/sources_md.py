"""Writes data/SOURCES.md: the fixed notes and, generated from the CSV files, every row whose
value is derived, unverified or taken from the program's own requirements."""
import csv
import glob
import os

from common import OUT

# Numbered column that long lists give instead of the keys.
NUMBER = {"so_tabela_g": ("sotg_poz_wydr", "positions"), "so_tabela_l": ("sotl_lp_tbl", "Lp.")}
INDEXED = "2011 x 1.026"


def ranges(numbers):
    """'1-3, 7, 9-10' of a sorted list of integers."""
    out, start, prev = [], None, None
    for n in numbers + [None]:
        if start is not None and (n is None or n != prev + 1):
            out.append(str(start) if start == prev else f"{start}-{prev}")
            start = None
        if n is not None and start is None:
            start = n
        prev = n
    return ", ".join(out)


def describe(table, header, rows):
    """Lines listing the rows of one status."""
    value_col = next((c for c in header if c.endswith(("_kwota", "_stawka", "_st_opl"))), None)
    if len(rows) > 25:
        col, name = NUMBER.get(table, (header[0], "keys"))
        years = sorted({r[c] for r in rows for c in header if c.endswith("_rok_id")})
        return [f"  {name} {ranges(sorted(int(r[col]) for r in rows if r.get(c) == y))}"
                + (f" (year {y})" if years else "")
                for y in years or [None] for c in [next((h for h in header
                                                         if h.endswith("_rok_id")), None)]]
    lines = []
    for r in rows:
        label = next((r[c] for c in header[1:] if any(
            part in c for part in ("nazwa", "wskaznik", "rdz_gaz", "_lp_wydr"))), "") or next(
            (r[c] for c in header[1:] if c.endswith("_kod")), "")
        value = f" = {r[value_col]}" if value_col else ""
        lines.append(f"  {r[header[0]]} {label}{value} ({r['_source']})")
    return lines


def generated():
    lines = ["| file | rows | rows per `_step` | rows per `_status` |", "|---|---|---|---|"]
    details = []
    for path in sorted(glob.glob(os.path.join(OUT, "*.csv"))):
        table = os.path.splitext(os.path.basename(path))[0]
        with open(path, encoding="utf-8", newline="") as f:
            reader = csv.DictReader(f)
            header, rows = reader.fieldnames, list(reader)
        steps, statuses = {}, {}
        for r in rows:
            steps[r["_step"]] = steps.get(r["_step"], 0) + 1
            statuses.setdefault(r["_status"], []).append(r)
        lines.append(f"| {table}.csv | {len(rows)} | "
                     + ", ".join(f"{s}: {n}" for s, n in sorted(steps.items())) + " | "
                     + ", ".join(f"{s} {len(v)}" for s, v in sorted(statuses.items())) + " |")
        indexed = [r for r in statuses.get("unverified", []) if INDEXED in r["_source"]]
        if indexed:
            statuses["unverified; its 2012 rate derived"] = indexed
        for status in ("derived", "unverified", "unverified; its 2012 rate derived", "requirements"):
            if status in statuses:
                details.append(f"- {table}.csv, {status} ({len(statuses[status])}):")
                details += describe(table, header, statuses[status])
    return lines, details


def write_sources(notes):
    table, details = generated()
    text = notes.replace("@TABLE@", "\n".join(table)).replace("@DETAILS@", "\n".join(details))
    with open(os.path.join(OUT, "SOURCES.md"), "w", encoding="utf-8") as f:
        f.write(text)
