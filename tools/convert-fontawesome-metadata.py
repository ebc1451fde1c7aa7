#!/usr/bin/env python3
"""Converts the Font Awesome Free package's metadata into the icon list the game reads.

Usage: tools/convert-fontawesome-metadata.py PACKAGE_DIR CONTENT_DIR

PACKAGE_DIR is an unpacked `npm pack @fortawesome/fontawesome-free@6.7.2` (its `package/` folder).
Writes CONTENT_DIR/assets/resources/FontAwesome/metadata/icons.json (name -> unicode, label, the
free styles, in the package's order) and copies the three TrueType fonts and the licence into
CONTENT_DIR/assets/fonts/.
"""
import json
import shutil
import sys
from pathlib import Path


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    package, content = Path(sys.argv[1]), Path(sys.argv[2])
    families = json.loads((package / "metadata" / "icon-families.json").read_text(encoding="utf-8"))
    icons = {}
    for name, entry in families.items():
        free = entry.get("familyStylesByLicense", {}).get("free", [])
        styles = [s["style"] for s in free if s.get("family") == "classic"]
        if not styles:
            continue
        icons[name] = {"unicode": entry["unicode"], "label": entry.get("label", name), "styles": styles}
    out = content / "assets" / "resources" / "FontAwesome" / "metadata" / "icons.json"
    out.parent.mkdir(parents=True, exist_ok=True)
    # One icon per line keeps a font update's diff readable.
    lines = [json.dumps(k) + ":" + json.dumps(v, separators=(",", ":")) for k, v in icons.items()]
    out.write_text("{\n" + ",\n".join(lines) + "\n}\n", encoding="utf-8")
    fonts = content / "assets" / "fonts"
    fonts.mkdir(parents=True, exist_ok=True)
    for stem in ("fa-solid-900", "fa-regular-400", "fa-brands-400"):
        shutil.copyfile(package / "webfonts" / (stem + ".ttf"), fonts / (stem + ".ttf"))
    shutil.copyfile(package / "LICENSE.txt", fonts / "FontAwesome-LICENSE.txt")
    print(f"{len(icons)} icons -> {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
