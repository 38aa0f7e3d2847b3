#!/usr/bin/env bash
# Collects the visible texts of app/, controls/, eq/ and pages/ into the catalogues under
# resources/translations/ (run it after adding or changing texts; the build only compiles the
# catalogues). Every English entry still unfinished (empty, or guessed by lupdate from another
# context) becomes a finished identity translation; the Chinese entries are filled in by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
ts=resources/translations
lupdate -silent -locations none -no-obsolete -source-language en app controls eq pages \
  -target-language en -ts "$ts/tl450_en.ts"
lupdate -silent -locations none -no-obsolete -source-language en app controls eq pages \
  -target-language zh_CN -ts "$ts/tl450_zh.ts"
perl -0pi -e 's{(<source>([^<]*)</source>((?:\s*<(?:comment|extracomment|translatorcomment)>[^<]*</(?:comment|extracomment|translatorcomment)>)*)\s*)<translation type="unfinished">[^<]*</translation>}{$1<translation>$2</translation>}g' "$ts/tl450_en.ts"
