#!/usr/bin/env bash
# Makes the development certificates for the loopback chat backend and its tests, in
# tools/dev-certs/ beside this script (git ignores that folder). Running it again keeps whatever
# is still valid and rebuilds only what is missing, expiring or no longer matches its issuer.
#
#   ca.pem/.key                  development CA; the backend trusts client certificates it signs
#   server.pem/.key              the backend's certificate for 127.0.0.1 and localhost, by the CA
#   client.pem/.key              a client certificate by the CA, packed with the CA into:
#   cert.pfx                     PKCS#12 (AES/PBKDF2) opened by the certificate password
#   cert-legacy.pfx              the same, RC2/3DES-encrypted as older tools write it
#   wrongname-server.pem/.key    by the CA but for another host name only
#   untrusted-ca.pem/.key        a second CA that nobody trusts, and
#   untrusted-server.pem/.key    a server certificate for 127.0.0.1 signed by it
#   cert-password                the certificate password, mode 600, only when
#                                RINGLET_CERT_PASSWORD is not set (then a random one, made once)
set -euo pipefail
dir="$(cd "$(dirname "$0")" && pwd)/dev-certs"
mkdir -p "$dir"
chmod 700 "$dir"
cd "$dir"
umask 077

if [ -n "${RINGLET_CERT_PASSWORD:-}" ]; then
  password="$RINGLET_CERT_PASSWORD"
else
  if [ ! -s cert-password ]; then
    openssl rand -base64 9 | tr -d '\n' >cert-password
  fi
  chmod 600 cert-password
  password="$(cat cert-password)"
fi
# Handed to openssl through the environment so that it never shows in a process list.
export RINGLET_PFX_PASS="$password"

sans="subjectAltName=IP:127.0.0.1,DNS:localhost"

# usable CERT [ISSUER]: present, valid for at least another day, and (for a leaf) signed by ISSUER.
usable() {
  [ -s "$1" ] && [ -s "${1%.pem}.key" ] || return 1
  openssl x509 -in "$1" -noout -checkend 86400 >/dev/null 2>&1 || return 1
  [ -z "${2:-}" ] || openssl verify -CAfile "$2" "$1" >/dev/null 2>&1
}

newkey() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1" 2>/dev/null; }

# ca NAME CN
ca() {
  usable "$1.pem" && return 0
  newkey "$1.key"
  openssl req -x509 -new -key "$1.key" -out "$1.pem" -days 3650 -subj "/CN=$2" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign"
  echo "made $1.pem"
}

# leaf NAME ISSUER CN USAGE EXTRA_EXTENSION
leaf() {
  usable "$1.pem" "$2.pem" && return 0
  newkey "$1.key"
  openssl req -new -key "$1.key" -subj "/CN=$3" |
    openssl x509 -req -CA "$2.pem" -CAkey "$2.key" -set_serial "0x$(openssl rand -hex 16)" \
      -days 825 -out "$1.pem" -extfile <(printf '%s\n' "basicConstraints=critical,CA:FALSE" \
        "keyUsage=critical,digitalSignature" "extendedKeyUsage=$4" "$5") 2>/dev/null
  echo "made $1.pem"
}

# pfx NAME [-legacy]: rebuilt unless it opens with the password and holds the current client.pem.
pfx() {
  if [ -s "$1" ] && openssl pkcs12 -in "$1" -passin env:RINGLET_PFX_PASS -nokeys -clcerts \
      ${2:-} 2>/dev/null | openssl x509 -noout -fingerprint 2>/dev/null |
      cmp -s - <(openssl x509 -in client.pem -noout -fingerprint); then
    return 0
  fi
  openssl pkcs12 -export ${2:-} -inkey client.key -in client.pem -certfile ca.pem \
    -name "ringlet dev client" -passout env:RINGLET_PFX_PASS -out "$1"
  echo "made $1"
}

ca ca "Ringlet Development CA"
leaf server ca 127.0.0.1 serverAuth "$sans"
leaf wrongname-server ca wrong.invalid serverAuth "subjectAltName=DNS:wrong.invalid"
leaf client ca ringlet-dev-client clientAuth "subjectKeyIdentifier=hash"
pfx cert.pfx
pfx cert-legacy.pfx -legacy
ca untrusted-ca "Untrusted Test CA"
leaf untrusted-server untrusted-ca 127.0.0.1 serverAuth "$sans"
chmod 600 ./*.key ./*.pfx
