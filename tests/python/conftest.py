import os
import subprocess

import pytest


@pytest.fixture(scope="session")
def samples(tmp_path_factory):
    """The folder of sample documents the command writes, one of every kind."""
    folder = tmp_path_factory.mktemp("samples")
    written = subprocess.run([os.environ["KVOXML_COMMAND"], "sample", str(folder)],
                             check=True, capture_output=True, text=True).stdout.split()
    return folder, written


@pytest.fixture(scope="session")
def command():
    return os.environ["KVOXML_COMMAND"]
