"""Usage: SOUNDFONT=FILE.sf2 python3 make_sound.py RECIPES.py OUTPUT

Makes one sound file from the recipe that RECIPES.py holds under OUTPUT's name.
"""

import runpy
import sys
from pathlib import Path

import master

if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    runpy.run_path(sys.argv[1])
    master.write(Path(sys.argv[2]))
