"""Waste catalogue with storage rates (so_tabela_l) for 2011 and 2012."""
import re

from common import read_src, row, write, year_rows, year_rate, DU_RATES

# Kinds printed with rate "0 (x)": x applies only to raised fees and penalties (footnote 4).
FOOTNOTE_4 = {"16 82 01*", "16 82 02", "17 06 01*", "17 06 05*"}
# Glyph the OCR left after a rate of the 2008 table -> footnote number (best reading, unverified):
# quote-like marks stand mostly after sludges and watery wastes (footnote 1, water content),
# "7"/"?"-like marks after medical wastes and oils (footnote 2, wastes barred from landfills).
GLYPH_FOOTNOTE = {"”": "1", '"': "1", '")': "1", "”)": "1", "1)": "1", "!": "1", "°": "1",
                  "0": "1", "7": "2", "7)": "2", "?": "2", "?)": "2", ")": "2", "%": "2", "*": "2"}


def footnotes():
    """{code: footnote marks} of the 2008 regulation's table, as far as they can be read."""
    marks = {}
    for r in read_src("waste/przypisy.csv"):
        glyph = re.search(r"stands «(.*?)»", r["how_read"])
        marks[r["code"]] = r["marks"] if r["marks"] != "?" else GLYPH_FOOTNOTE[glyph.group(1)]
    marks.update({code: "4" for code in FOOTNOTE_4})
    return marks


def build():
    src = {}
    for r in read_src("waste/so_tabela_l.csv"):
        if r["year"] in ("2011", "2012"):
            src.setdefault(r["year"], {})[(int(r["lp_tbl"]),)] = r
    marks = footnotes()

    def make(id_, n, k, year, r, old):
        kind = r["poziom"] == "3"
        # Group and subgroup rows carry no rate; their rows are as printed in both years.
        rate, rok, note = year_rate(year, 5, r["rate_zl_per_mg"] if kind else "-",
                                    old and old["rate_zl_per_mg"], None, "Tabela L")
        przypis = marks.get(r["kod"], "0") if kind else "0"
        if przypis != "0":
            note = (note[0], "unverified", f"{note[2]}; przypis: {DU_RATES} zał. 2 (OCR), unverified")
        return row(*note, sotl_id=id_, sotl_lp_tbl=k[0], sotl_kod=r["kod"], sotl_rodzaj=r["rodzaj"],
                   sotl_jedn_st_opl=rate if kind else None, sotl_h_poziom=int(r["poziom"]),
                   sotl_h_grupa=r["grupa"], sotl_h_podgrupa=r["podgrupa"], sotl_przypis=przypis,
                   sotl_f_aktualny=1, sotl_lp=k[0], sotl_rok_id=rok)
    write("so_tabela_l", ["sotl_id", "sotl_lp_tbl", "sotl_kod", "sotl_rodzaj", "sotl_jedn_st_opl",
                          "sotl_h_poziom", "sotl_h_grupa", "sotl_h_podgrupa", "sotl_przypis",
                          "sotl_f_aktualny", "sotl_lp", "sotl_rok_id"],
          year_rows(src, "sotl_id", make, first_2012=1200))
