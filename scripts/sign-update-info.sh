#!/usr/bin/env bash
# Signs the update server's information file for a release with the maker's private key (ECDSA
# P-256 over SHA-256): appends the line "#signature=" + r||s in 128 lower-case hex digits. The
# program takes nothing from a file without it; the signed bytes are every byte before that line,
# so the file must be served exactly as written here.
# Usage: sign-update-info.sh INFO_FILE PRIVATE_KEY_PEM [SIGNED_FILE]
# Writes SIGNED_FILE (INFO_FILE itself when not named). A file that already ends in a signature
# line is refused: sign the release's text, not a signed file.
set -euo pipefail

[ $# -eq 2 ] || [ $# -eq 3 ] || {
  echo "usage: $0 INFO_FILE PRIVATE_KEY_PEM [SIGNED_FILE]" >&2
  exit 2
}
info=$1
key=$2
signed=${3:-$1}

openssl pkey -in "$key" -noout -text 2>/dev/null | grep -q 'ASN1 OID: prime256v1' || {
  echo "$key is not an ECDSA P-256 private key" >&2
  exit 1
}
if tail -n 1 "$info" | grep -q '^#signature='; then
  echo "$info is signed already" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$info" "$work/text"
# The signature line must start a line of its own; the file's own line end is kept.
eol=$'\n'
grep -q $'\r$' "$work/text" && eol=$'\r\n'
[ ! -s "$work/text" ] || [ "$(tail -c 1 "$work/text" | od -An -tx1 | tr -d ' ')" = "0a" ] ||
  printf '%s' "$eol" >>"$work/text"

openssl dgst -sha256 -sign "$key" -out "$work/signature.der" "$work/text"
# The DER signature holds r and s as ASN.1 integers, without leading zeros (or with one more to
# keep them positive); the program takes each as exactly 32 bytes.
mapfile -t integers < <(openssl asn1parse -inform DER -in "$work/signature.der" |
  sed -n 's/.*prim: INTEGER *:\([0-9A-Fa-f]*\)$/\1/p')
[ ${#integers[@]} -eq 2 ] || {
  echo "openssl made no ECDSA signature" >&2
  exit 1
}
hex=""
for integer in "${integers[@]}"; do
  integer=$(printf '%s' "$integer" | tr 'A-F' 'a-f' | sed 's/^0*//')
  [ ${#integer} -le 64 ] || { echo "a signature part is longer than 32 bytes" >&2; exit 1; }
  hex+=$(printf '%64s' "$integer" | tr ' ' '0')
done

# What the program will check, checked here first with the key's public half.
openssl pkey -in "$key" -pubout -out "$work/public.pem"
openssl dgst -sha256 -verify "$work/public.pem" -signature "$work/signature.der" "$work/text" \
  >/dev/null

printf '#signature=%s%s' "$hex" "$eol" >>"$work/text"
cp "$work/text" "$signed"
