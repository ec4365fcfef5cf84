#!/usr/bin/env python3
"""Builds data/<table>.csv, the rows delivered with the database, from the reference data.

Usage: build_data.py   (reads MV_DATA_SRC, default /work/shared/data)
"""
import air_rates
import dicts
import templates
import teryt
import waste
import water_rates


def main():
    teryt.build()
    dicts.build()
    air_rates.build()
    water_rates.build()
    waste.build()
    templates.build()


if __name__ == "__main__":
    main()
