"""Shared helpers for building the delivered-data CSV files."""
import csv
import os
from decimal import Decimal, ROUND_HALF_UP

SRC = os.environ.get("MV_DATA_SRC", "/work/shared/data")
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")

# Statutory indexation seen in every published 2011/2012 pair.
INDEX_2012 = Decimal("1.026")

YEAR_2011 = 1001
YEAR_2012 = 1002

ANNOTATIONS = ["_step", "_status", "_source"]

# Printed sources, short forms used in the _source column.
MP_2011 = "M.P. 2010 nr 74 poz. 945"
MP_2012 = "M.P. 2011 nr 94 poz. 958"
DU_RATES = "Dz.U. 2008 nr 196 poz. 1217"
DU_FORMS = "Dz.U. 2009 nr 97 poz. 816"
TERC = "GUS TERC 2026-01-01"
REQUIREMENTS = "requirements"
OWN = "own choice"


def read_src(rel, delimiter=";"):
    """Rows of a semicolon-separated source file as dicts."""
    with open(os.path.join(SRC, rel), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter=delimiter))


def decimals(text):
    """Number of digits after the point in a decimal text."""
    return len(text.split(".")[1]) if "." in text else 0


def index_2012(rate_2011):
    """2012 rate derived from the 2011 rate text, rounded half up to its decimals."""
    q = Decimal(1).scaleb(-decimals(rate_2011))
    return str((Decimal(rate_2011) * INDEX_2012).quantize(q, rounding=ROUND_HALF_UP))


def rate_2012(published, rate_2011, stated=None):
    """(value, status, source) of a 2012 rate: published, else stated, else derived."""
    if published:
        return published, "published", MP_2012
    if stated:
        return stated, "requirements", REQUIREMENTS
    return index_2012(rate_2011), "derived", "2011 x 1.026"


def year_rate(year, step_2011, published, old, stated, table, undefined=False):
    """(rate, year id, (step, status, source)) of one rate row of 2011 or 2012.

    2011 rows belong to the version that creates the table (step_2011); 2012 rows to step 6->7.
    A 2012 rate is the published one, else the one the program's tests state, else 2011 x 1.026.
    """
    step, rok, act = (step_2011, YEAR_2011, MP_2011) if year == "2011" else (7, YEAR_2012, MP_2012)
    if undefined:
        return "0", rok, (step, "published", f"{act} {table} (pair not defined)")
    if year == "2011":
        return published, rok, (step, "published", f"{act} {table}")
    value, status, source = rate_2012(published, old, stated)
    if status == "published":
        source = f"{source} {table}"
    return value, rok, (step, status, source)


def year_rows(src, key, make, first_2012=None):
    """Rows of 2011 (ids from 100) and 2012 made by make().

    2012 ids follow the 2011 ids directly unless first_2012 is given.
    src = {"2011": {k: source row}, "2012": {k: source row}}; make(id, n, k, year, row, row_2011).
    """
    rows = [make(100 + n, n, k, "2011", r, None) for n, (k, r) in enumerate(src["2011"].items())]
    first = first_2012 or rows[-1][key] + 1
    rows += [make(first + n, n, k, "2012", src["2012"][k], src["2011"][k])
             for n, k in enumerate(src["2011"])]
    return rows


def row(step, status, source, **cols):
    """A CSV row: the table's columns and the annotations."""
    cols.update({"_step": step, "_status": status, "_source": source})
    return cols


def write(table, columns, rows):
    """Writes data/<table>.csv with the table's columns and the annotation columns."""
    header = columns + ANNOTATIONS
    path = os.path.join(OUT, table + ".csv")
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        for r in rows:
            extra = set(r) - set(header)
            if extra:
                raise ValueError(f"{table}: unknown columns {sorted(extra)}")
            w.writerow(["" if r.get(c) is None else r[c] for c in header])
    print(f"{table}: {len(rows)} rows")
    return path


def dictionary(prefix, names, step, status, source, first_id=100, extra=None):
    """Rows of a plain code list: id, name, active flag and display order by 10."""
    rows = []
    for i, name in enumerate(names):
        cols = {f"{prefix}_id": first_id + i, f"{prefix}_nazwa": name,
                f"{prefix}_f_aktualny": 1, f"{prefix}_lp": (i + 1) * 10}
        if extra:
            cols.update(extra[i])
        rows.append(row(step, status, source, **cols))
    return rows
