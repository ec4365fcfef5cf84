#!/usr/bin/env python3
"""Builds data/<table>.csv, the rows delivered with the database, from the reference data.

Usage: build_data.py   (reads MV_DATA_SRC, default /work/shared/data)
"""
import os

import air_rates
import dicts
import templates
import teryt
import sources_md
import waste
import water_rates


def main():
    teryt.build()
    dicts.build()
    air_rates.build()
    water_rates.build()
    waste.build()
    templates.build()
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "SOURCES.in.md"),
              encoding="utf-8") as f:
        sources_md.write_sources(f.read())


if __name__ == "__main__":
    main()
