"""Checks every document of two folders and compares each with its namesake, one
task per file, on a Dask cluster; prints one line per file.

    python3 check_and_compare.py OLD NEW                      # a local cluster
    python3 check_and_compare.py OLD NEW --workers 8
    python3 check_and_compare.py OLD NEW --scheduler tcp://host:8786

Each task is a pure function of its files (kvoxml.open, check, diff), so the same
runs unchanged wherever the files are visible to the workers.
"""

import argparse
import os
import sys

import kvoxml


def examine(old, new, tolerance=0.0):
    """One row of the table: the file, its kind, the failures of both checks and
    the number of differences (None when the files cannot be compared)."""
    row = {"file": os.path.basename(new), "kind": None, "old_findings": None,
           "new_findings": None, "differences": None, "error": None}
    try:
        document = kvoxml.open(new)
        row["kind"] = document.kind
        for key, path in (("old_findings", old), ("new_findings", new)):
            try:
                row[key] = len(kvoxml.open(path).check())
            except kvoxml.Error as error:
                if "no reader" not in error.message:
                    raise
        row["differences"] = len(kvoxml.diff(old, new, tolerance=tolerance)["differences"])
    except kvoxml.Error as error:
        row["error"] = f"{error.place}: {error.meaning}"
    return row


def pairs(old_folder, new_folder):
    names = sorted(n for n in os.listdir(new_folder) if n.endswith((".xml", ".xmlData")))
    return [(os.path.join(old_folder, n), os.path.join(new_folder, n)) for n in names]


def serial(old_folder, new_folder, tolerance=0.0):
    return [examine(old, new, tolerance) for old, new in pairs(old_folder, new_folder)]


def distributed(client, old_folder, new_folder, tolerance=0.0):
    """The same table, one task per file on the workers of client."""
    futures = [client.submit(examine, old, new, tolerance, pure=True)
               for old, new in pairs(old_folder, new_folder)]
    return client.gather(futures)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--scheduler", help="address of a running Dask scheduler")
    parser.add_argument("--workers", type=int, default=4, help="local worker processes")
    parser.add_argument("--tolerance", type=float, default=0.0)
    args = parser.parse_args(argv)

    from dask.distributed import Client, LocalCluster

    if args.scheduler:
        client = Client(args.scheduler)
    else:
        client = Client(LocalCluster(n_workers=args.workers, threads_per_worker=1,
                                     processes=True, dashboard_address=None))
    with client:
        rows = distributed(client, args.old, args.new, args.tolerance)
    failed = 0
    for row in rows:
        print("\t".join(str(row[k]) for k in row))
        failed += bool(row["error"] or row["old_findings"] or row["new_findings"]
                       or row["differences"])
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
