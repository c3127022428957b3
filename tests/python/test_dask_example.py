import os
import shutil
import sys

import numpy as np
import pytest

import kvoxml

sys.path.insert(0, os.environ["KVOXML_EXAMPLES"])
import check_and_compare  # noqa: E402


@pytest.fixture(scope="module")
def folders(tmp_path_factory, samples):
    """Two folders of a few hundred small documents: written visualizations, the
    second with every tenth one moved, and the samples with one damaged."""
    old = tmp_path_factory.mktemp("old")
    new = tmp_path_factory.mktemp("new")
    vertices = np.array([[0, 0, 0], [1, 0, 0], [0, 1, 0]], np.float32)
    for i in range(300):
        for folder, shift in ((old, 0.0), (new, 0.5 if i % 10 == 0 else 0.0)):
            kvoxml.write_visualization(folder / f"part{i:03}.xml", [{
                "vertices": vertices + np.float32(i + shift), "normals": vertices,
                "triangles": [[0, 1, 2]]}])
    sample_folder, written = samples
    for path in written:
        shutil.copy(path, old)
        shutil.copy(path, new)
    (new / "policy.xml").write_text("<Policy>")
    return old, new


def test_a_local_cluster_of_processes_gives_the_serial_table(folders):
    from dask.distributed import Client, LocalCluster

    old, new = folders
    expected = check_and_compare.serial(old, new)
    assert sum(1 for row in expected if row["differences"]) == 30
    assert [row["file"] for row in expected if row["error"]] == ["policy.xml"]
    with LocalCluster(n_workers=3, threads_per_worker=1, processes=True,
                      dashboard_address=None) as cluster, Client(cluster) as client:
        assert len(client.scheduler_info()["workers"]) == 3
        assert check_and_compare.distributed(client, old, new) == expected
