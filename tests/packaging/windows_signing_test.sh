#!/usr/bin/env bash
# Builds the Windows packages from the Windows build with a throwaway self-signed code-signing
# certificate and a local time-stamping server, and checks with osslsigncode verify every
# signature: dentaku.exe and dentaku-replay.exe as the zip holds them and as the MSI holds them,
# and the MSI itself, each with its time stamp. Also checks that the packages are unsigned
# without the certificate, that the signed programs with their signatures taken off are the
# unsigned ones byte for byte, and that a signing that fails (a wrong password, half the settings)
# fails the build, leaves no package and does not print the password.
#   windows_signing_test.sh WINDOWS_BUILD_DIR
# Exits with 77 (skipped), saying why, without osslsigncode, openssl or msitools.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
root=$(cd "$here/../.." && pwd)
build=$(realpath "$1")

. "$here/windows_package_test.sh"
skip_unless_ready "signing test" "$build" osslsigncode openssl msiextract unzip python3

work=$build/signing-test
rm -rf "$work"
mkdir -p "$work"
cd "$work"
version=$(dentaku_version "$root")
server_pid=
trap '[ -z "$server_pid" ] || kill "$server_pid"' EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The certificates, each its own issuer, for two days: one to sign code, one to sign time stamps.
password='pass word; $(not a command)'
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '/CN=Dentaku test signer' \
  -addext keyUsage=critical,digitalSignature -addext extendedKeyUsage=codeSigning \
  -keyout signer.key -out signer.pem 2>/dev/null
openssl pkcs12 -export -inkey signer.key -in signer.pem -out signer.p12 -passout fd:3 3< <(printf '%s' "$password")
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '/CN=Dentaku test time stamps' \
  -addext keyUsage=critical,digitalSignature -addext extendedKeyUsage=critical,timeStamping \
  -keyout tsa.key -out tsa.pem 2>/dev/null
cat >ts.cnf <<EOF
[ tsa ]
default_tsa = dentaku
[ dentaku ]
serial = $work/tsa-serial
crypto_device = builtin
default_policy = 1.3.6.1.4.1.0.1
digests = sha256
signer_digest = sha256
ess_cert_id_alg = sha256
EOF
echo 01 >tsa-serial
python3 "$here/timestamp_server.py" tsa.pem tsa.key ts.cnf >tsa-url &
server_pid=$!
for _ in $(seq 100); do [ -s tsa-url ] && break; sleep 0.1; done
timestamp_url=$(head -1 tsa-url)
[ -n "$timestamp_url" ] || { echo "FAIL: the time-stamping server did not start"; exit 1; }

# package NAME [VARIABLE=VALUE...]: builds the packages into NAME/ with the given settings and
# keeps what it printed in NAME.log; its status is the build's.
package() {
  local name=$1
  shift
  env -u DENTAKU_SIGN_PKCS12 -u DENTAKU_SIGN_PASSWORD -u DENTAKU_SIGN_TIMESTAMP "$@" \
    "$root/scripts/package-windows.sh" "$work/$name" --build "$build" --no-install >"$name.log" 2>&1
}
# The signed files of a build, one a line: the MSI, and the two programs from the zip and from
# the MSI.
unpack() {
  local name=$1
  rm -rf "$name-files"
  mkdir -p "$name-files/zip"
  msiextract -C "$name-files/msi" "$name/dentaku-$version-x64.msi" >/dev/null
  for program in dentaku.exe dentaku-replay.exe; do
    unzip -p "$name/dentaku-$version-x64.zip" "$program" >"$name-files/zip/$program"
  done
  printf '%s\n' "$name/dentaku-$version-x64.msi" "$name-files"/zip/*.exe "$name-files"/msi/Dentaku/*.exe
}

echo "== signed"
if ! package signed DENTAKU_SIGN_PKCS12="$work/signer.p12" DENTAKU_SIGN_PASSWORD="$password" \
       DENTAKU_SIGN_TIMESTAMP="$timestamp_url"; then
  fail "the signed build failed:"; cat signed.log
else
  grep -q 'x64.msi: .* bytes, signed' signed.log || fail "the build does not report a signed MSI"
  mapfile -t signed < <(unpack signed)
  [ ${#signed[@]} -eq 5 ] || fail "the signed build has ${#signed[@]} files to check, not 5"
  for file in "${signed[@]}"; do
    # Without the time-stamping authority as a CA, a time stamp would not verify.
    if ! osslsigncode verify -CAfile signer.pem -TSA-CAfile tsa.pem -in "$file" >verify.log 2>&1; then
      fail "${file#"$work/"} does not verify:"; cat verify.log
    elif ! grep -q 'CN=Dentaku test time stamps' verify.log; then
      fail "${file#"$work/"} has no time stamp"
    else
      echo "verified: ${file#"$work/"}"
    fi
  done
fi

echo "== unsigned"
if ! package unsigned; then
  fail "the unsigned build failed:"; cat unsigned.log
else
  grep -q 'x64.msi: .* bytes, unsigned' unsigned.log || fail "the build does not report an unsigned MSI"
  mapfile -t unsigned < <(unpack unsigned)
  for file in "${unsigned[@]}"; do
    ! osslsigncode extract-signature -in "$file" -out "$file.signature" >/dev/null 2>&1 ||
      fail "${file#"$work/"} has a signature"
  done
  # What a user checks a signed release by: its programs, their signatures taken off, are the
  # unsigned build's byte for byte.
  if [ -d signed-files ]; then
    for program in dentaku.exe dentaku-replay.exe; do
      for from in zip msi/Dentaku; do
        if osslsigncode remove-signature -in "signed-files/$from/$program" \
             -out "signed-files/$program.unsigned" >/dev/null 2>&1 &&
           cmp -s "signed-files/$program.unsigned" "unsigned-files/zip/$program"; then
          echo "same as unsigned without its signature: $from/$program"
        else
          fail "the signed $from/$program without its signature is not the unsigned build's"
        fi
        rm -f "signed-files/$program.unsigned"
      done
    done
  fi
fi

echo "== failed signing"
# Each must fail the build before any package is written.
wrong=not-the-password-4711
for name in wrong-password no-password no-certificate missing-certificate unreachable-time-stamp; do
  case $name in
    wrong-password) settings=(DENTAKU_SIGN_PKCS12="$work/signer.p12" DENTAKU_SIGN_PASSWORD="$wrong") ;;
    no-password) settings=(DENTAKU_SIGN_PKCS12="$work/signer.p12") ;;
    no-certificate) settings=(DENTAKU_SIGN_PASSWORD="$wrong") ;;
    missing-certificate) settings=(DENTAKU_SIGN_PKCS12="$work/missing.p12" DENTAKU_SIGN_PASSWORD="$wrong") ;;
    unreachable-time-stamp)
      settings=(DENTAKU_SIGN_PKCS12="$work/signer.p12" DENTAKU_SIGN_PASSWORD="$password"
                DENTAKU_SIGN_TIMESTAMP=http://127.0.0.1:9/) ;;
  esac
  if package "$name" "${settings[@]}"; then
    fail "$name: the build succeeded"
  fi
  [ -z "$(ls -A "$name" 2>/dev/null)" ] || fail "$name: packages were left: $(ls "$name")"
  grep -q 'package-windows: .*sign' "$name.log" || fail "$name: no message says that signing failed"
  echo "$name: $(grep 'package-windows:' "$name.log" | head -1)"
done
for log in *.log; do
  ! grep -qF -e "$password" -e "$wrong" "$log" || fail "${log%.log}: the password was printed"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "signing test passed"
