#!/usr/bin/env bash
# Refreshes the template and every language file in translations/ from the sources (texts
# added, changed or gone), then lists for each language the texts still to translate.
# Exits 1 while any is left, so that it also serves as the check before a release.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
lupdate -locations relative -no-obsolete src res/qml tools/artwork translations/qttexts.h \
    -ts translations/vandrel-launcher*.ts
python3 - translations/vandrel-launcher_*.ts <<'PYTHON'
import sys
import xml.etree.ElementTree as ElementTree

left = 0
for path in sys.argv[1:]:
    for context in ElementTree.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") == "unfinished" or not (translation.text or len(translation)):
                left += 1
                print(f"{path}: {context.findtext('name')}: {message.findtext('source')!r}")
print(f"{left} texts left to translate" if left else "every text is translated")
sys.exit(1 if left else 0)
PYTHON
