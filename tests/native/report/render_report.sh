#!/usr/bin/env bash
# Renders a saved page (a report, or the results tool's chart) in headless Chromium and checks
# what a reader would see: the page is not blank, and each EXPECTED text is in the rendered page
# (so the ISO-8859-1 sign "×" reads as such and values that look like markup stay text). With
# --bars P1,P2,..., the page's bars, top to bottom, are drawn at those percents of the longest,
# within 2 pixels; groups apart by "/" (P1,P2/P3) are charts of their own scale, each bar a
# percent of the longest of its group.
# Skipped (77) where Chromium or ImageMagick is missing.
#   render_report.sh PAGE PNG [--bars P1,P2,.../P3,...] EXPECTED...
set -euo pipefail
page=$1
png=$2
shift 2
bars=
if [[ ${1:-} == --bars ]]; then
  bars=$2
  shift 2
fi
command -v chromium >/dev/null && command -v convert >/dev/null || exit 77

browser=(chromium --headless --no-sandbox --disable-gpu --no-first-run
  --disable-background-networking --user-data-dir="$(mktemp -d)")
url="file://$(realpath "$page")"

# Tall enough for a report of every resolution with its summary.
"${browser[@]}" --screenshot="$png" --window-size=900,2400 "$url" >/dev/null 2>&1
# A blank page is one colour: its standard deviation is 0.
deviation=$(convert "$png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
awk -v d="$deviation" 'BEGIN { exit !(d > 0.05) }' || {
  echo "the rendered page looks blank (deviation $deviation): $png" >&2
  exit 1
}

dom=$("${browser[@]}" --dump-dom "$url" 2>/dev/null)
for expected in "$@"; do
  grep -qF -- "$expected" <<<"$dom" || {
    echo "not in the rendered page: $expected" >&2
    exit 1
  }
done

if [[ -n $bars ]]; then
  # The bar colour's pixels, row by row: each bar is a band of rows of one width.
  widths=$(convert "$png" -fuzz 3% -fill white +opaque '#E8891F' -colorspace Gray -depth 8 txt:- |
    awk -F'[,: ]+' 'NR > 1 && $0 !~ /#FFFFFF/ { count[$2]++ }
      END { for (y in count) print y, count[y] }' |
    sort -n | awk 'NR == 1 || $1 != last + 1 { if (width) print width; width = 0 }
      { if ($2 > width) width = $2; last = $1 } END { if (width) print width }')
  expected_count=$(tr ',/' '\n\n' <<<"$bars" | wc -l)
  drawn_count=$(wc -l <<<"$widths")
  [[ $drawn_count -eq $expected_count ]] || {
    echo "$drawn_count bars drawn, $expected_count expected (widths: $(echo $widths))" >&2
    exit 1
  }
  awk -v groups="$bars" '{ width[NR] = $1 }
    END { bar = 0; count = split(groups, group, "/")
      for (g = 1; g <= count; g++) {
        n = split(group[g], percent, ","); longest = 0
        for (i = 1; i <= n; i++) if (width[bar + i] > longest) longest = width[bar + i]
        for (i = 1; i <= n; i++) {
          drawn = width[bar + i]; expected = percent[i] * longest / 100
          if (drawn < expected - 2 || drawn > expected + 2) {
            printf "bar %d is %d px, not %.1f (%s%% of %d)\n", bar + i, drawn, expected, percent[i],
              longest > "/dev/stderr"
            bad = 1 } }
        bar += n }
      exit bad }' <<<"$widths"
  echo "bars: $(echo $widths) px"
fi
echo "rendered: $png (deviation $deviation)"
