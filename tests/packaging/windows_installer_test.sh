#!/usr/bin/env bash
# Builds the Windows packages from the Windows build, checks the zip's files, and checks the MSI
# under Wine, in a prefix of its own: it refuses Windows 8.1; msiexec /i ... /qn installs the
# files, the Start menu shortcut and the Apps & features entry; the installed program starts
# until its window "Form1" shows and exits with 0 when closed; a rebuild of the same version
# and then a later version installed over it each replace it, and the earlier version is then
# refused; msiexec /x ... /qn leaves nothing.
#   windows_installer_test.sh WINDOWS_BUILD_DIR WAIT_FOR_WINDOW_EXE
# Exits with 77 (skipped), saying why, without Wine, wixl or Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$(realpath "$0")")/../.." && pwd)
build=$(realpath "$1")
wait_for_window=$(realpath "$2")

. "$root/tests/packaging/windows_package_test.sh"
. "$root/scripts/test-environment.sh"
skip_unless_ready "installer test" "$build" \
  wine wineboot wineserver winecfg winepath wixl msiinfo msibuild strings unzip Xvfb

work=$build/installer-test
rm -rf "$work"
mkdir -p "$work"
"$root/scripts/package-windows.sh" "$work/dist" --build "$build" --no-install
version=$(dentaku_version "$root")
msi=$work/dist/dentaku-$version-x64.msi
files=$build/package/files

# The prefix is the test's; the home folder is the one ctest gives every test, where Wine's menu
# builder, which copies the Start menu shortcut into the desktop's menus, would write.
export WINEPREFIX=$work/wine
use_wine_defaults
export LANG=C.UTF-8
xvfb_pid=
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

product_code() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
uninstall_key() { echo "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1"; }
# The value of NAME under KEY, empty when the key or the value is not there.
registry_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' \
    | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
registry_has_key() { wine reg query "$1" >/dev/null 2>&1; }
# The value the Start menu shortcut's component keeps as its key path.
shortcut_key='HKCU\Software\Dentaku'
# build_msi VERSION OUTPUT [FILES]: the package of this build's files (or FILES) as another
# version or build.
build_msi() { "$root/scripts/build-msi.sh" "$1" "${3:-$files}" "$2"; }
install_folder=$WINEPREFIX/drive_c/Program\ Files/Dentaku
shortcuts() {
  local link
  for link in "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Dentaku.lnk" \
              "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Dentaku.lnk; do
    [ ! -e "$link" ] || echo "$link"
  done
}

echo "== zip"
zip=$work/dist/dentaku-$version-x64.zip
listed=$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')
[ "$listed" = "LICENSE.txt README.txt dentaku-replay.exe dentaku.exe " ] || fail "the zip holds '$listed'"
for file in dentaku.exe dentaku-replay.exe LICENSE.txt README.txt; do
  unzip -p "$zip" "$file" | cmp -s - "$files/$file" || fail "the zip's $file is not the packaged one"
done
for file in LICENSE.txt README.txt; do
  bare=$(unzip -p "$zip" "$file" | grep -cv $'\r$' || true)
  [ "$bare" = 0 ] || fail "$file has $bare lines without CRLF"
done
unzip -p "$zip" LICENSE.txt | tr -d '\r' | cmp -s - "$root/LICENSE" || fail "LICENSE.txt is not LICENSE"
unzip -p "$zip" README.txt | tail -c +4 | tr -d '\r' | cmp -s - "$root/packaging/windows/README.txt" \
  || fail "README.txt is not packaging/windows/README.txt after its byte-order mark"

# The whole prefix runs on this display, from its first process on.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
if ! read -r -t 30 display <&"$display_fd"; then
  echo "FAIL: Xvfb did not start"
  exit 1
fi
exec {display_fd}>&-
export DISPLAY=:$display

wineboot -i >/dev/null 2>&1
code=$(product_code "$msi")
key=$(uninstall_key "$code")

echo "== Windows 8.1"
# Wine's Windows version sets the build number in the registry that the launch condition reads.
winecfg -v win81
wine msiexec /i "$(winepath -w "$msi")" /qn && fail "msiexec /i installed on Windows 8.1"
registry_has_key "$key" && fail "the refused installation left an uninstall entry"
[ ! -e "$install_folder" ] || fail "the refused installation left Program Files\\Dentaku"
winecfg -v win10

echo "== install"
wine msiexec /i "$(winepath -w "$msi")" /qn || fail "msiexec /i exited with $?"
installed=$(cd "$install_folder" 2>/dev/null && ls | LC_ALL=C sort | tr '\n' ' ')
[ "$installed" = "LICENSE.txt dentaku-replay.exe dentaku.exe " ] \
  || fail "Program Files\\Dentaku holds '$installed'"
for file in dentaku.exe dentaku-replay.exe LICENSE.txt; do
  cmp -s "$files/$file" "$install_folder/$file" || fail "$file is not the packaged one"
done

# Windows puts a per-machine shortcut in the common Start menu; Wine in the user's.
shortcut=$(shortcuts)
if [ -z "$shortcut" ]; then
  fail "no Dentaku.lnk in the Start menu"
else
  echo "shortcut: ${shortcut#"$WINEPREFIX/"}"
  [ "$(head -c 4 "$shortcut" | od -An -tx1 | tr -d ' ')" = 4c000000 ] || fail "Dentaku.lnk is not a shell link"
  # Its texts, in the ANSI code page or UTF-16: the target's path and the icon's, which is the
  # product icon the installer keeps as dentaku.ico.
  texts=$({ strings -a "$shortcut"; strings -a -el "$shortcut"; } | tr -d '\r')
  grep -qF 'C:\Program Files\Dentaku\dentaku.exe' <<<"$texts" \
    || fail "Dentaku.lnk does not point to Program Files\\Dentaku\\dentaku.exe"
  grep -qE '\\dentaku\.ico$' <<<"$texts" || fail "Dentaku.lnk has not the program's icon"
fi
[ "$(registry_value "$shortcut_key" StartMenuShortcut)" = 0x1 ] \
  || fail "the shortcut's component has no key path value under $shortcut_key"

for expected in "DisplayName=Dentaku" "DisplayVersion=$version" "Publisher=The Dentaku developers"; do
  name=${expected%%=*}
  actual=$(registry_value "$key" "$name")
  [ "$actual" = "${expected#*=}" ] || fail "uninstall entry $name is '$actual', not '${expected#*=}'"
done
# Windows computes the size from the File table; Wine writes the value but leaves it 0.
[ -n "$(registry_value "$key" EstimatedSize)" ] || fail "uninstall entry has no EstimatedSize"
while IFS=$'\t' read -r id _ name size _; do
  [ "$size" = "$(stat -c %s "$files/${name#*|}")" ] || fail "File table gives $id $size bytes"
done < <(msiinfo export "$msi" File | tr -d '\r' | tail -n +4)
# The Apps & features icon is the product icon the installer keeps for the product.
icon=$(wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' \
       | sed -n 's/^ *ProductIcon *REG_SZ *//p' | head -1)
if [ -z "$icon" ] || ! cmp -s "$(winepath -u "$icon")" "$root/ui/MAINICON.ico"; then
  fail "the product icon '$icon' is not ui/MAINICON.ico"
fi

echo "== start"
wine "C:\\Program Files\\Dentaku\\dentaku.exe" &
program=$!
# Generous: the first window of a new prefix loads fonts and the window classes.
wine "$wait_for_window" Form1 120 || fail "the installed program showed no window Form1"
for _ in $(seq 300); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program" 2>/dev/null; then
  fail "the installed program is still running 30 s after WM_CLOSE"
  kill "$program"
fi
status=0
wait "$program" || status=$?
[ "$status" -eq 0 ] || fail "the installed program exited with $status"

echo "== upgrade"
# A rebuild of the same version from changed files, with a new product code, and then the next
# version, both with the same upgrade code, each replace the installed one rather than join it.
rebuild=$work/dist/dentaku-rebuild-x64.msi
next=$work/dist/dentaku-next-x64.msi
cp -a "$files" "$work/rebuilt-files"
echo >>"$work/rebuilt-files/LICENSE.txt"
build_msi "$version" "$rebuild" "$work/rebuilt-files"
build_msi "$version.1" "$next"
installed_code=$code
for package in "$rebuild|$version" "$next|$version.1"; do
  IFS='|' read -r package package_version <<<"$package"
  package_code=$(product_code "$package")
  [ "$package_code" != "$installed_code" ] || fail "$(basename "$package") has the installed product code"
  wine msiexec /i "$(winepath -w "$package")" /qn || fail "msiexec /i of $(basename "$package") exited with $?"
  registry_has_key "$(uninstall_key "$installed_code")" \
    && fail "$(basename "$package") left the uninstall entry of the one it replaces"
  [ "$(registry_value "$(uninstall_key "$package_code")" DisplayVersion)" = "$package_version" ] \
    || fail "$(basename "$package") has no uninstall entry"
  [ -f "$install_folder/dentaku.exe" ] || fail "$(basename "$package") left no dentaku.exe"
  installed_code=$package_code
done
next_code=$installed_code
rebuild_code=$(product_code "$rebuild")
# The earlier version over the later one: refused, and the later one stays.
wine msiexec /i "$(winepath -w "$msi")" /qn && fail "msiexec /i installed the earlier version over the later"
registry_has_key "$key" && fail "the refused earlier version has an uninstall entry"
[ "$(registry_value "$(uninstall_key "$next_code")" DisplayVersion)" = "$version.1" ] \
  || fail "the refused earlier version removed the later one"

echo "== uninstall"
wine msiexec /x "$(winepath -w "$next")" /qn || fail "msiexec /x exited with $?"
[ ! -e "$install_folder" ] || fail "Program Files\\Dentaku is still there: $(ls "$install_folder")"
[ -z "$(shortcuts)" ] || fail "the shortcut is still there: $(shortcuts)"
registry_has_key "$shortcut_key" && fail "$shortcut_key is still there"
for product in "$code" "$rebuild_code" "$next_code"; do
  registry_has_key "$(uninstall_key "$product")" && fail "the uninstall entry $product is still there"
  [ ! -e "$WINEPREFIX/drive_c/windows/Installer/$product" ] || fail "the installer's copy of $product is still there"
done
wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | grep -q 'ProductName *REG_SZ *Dentaku' \
  && fail "the product is still registered"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "installer test passed"
