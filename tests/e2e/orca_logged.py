# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Orca with its debug log written line by line, so that a test can
# follow what Orca speaks while it runs (Orca itself buffers the file).
#   python3 orca_logged.py LOGFILE [ORCA OPTIONS...]
import builtins
import runpy
import sys

log = sys.argv[1]
plain_open = builtins.open


def open_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return plain_open(file, mode, buffering, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
