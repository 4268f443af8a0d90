#!/bin/sh
# Run after the suite's other tests: the home folder they were given (HOME) holds nothing but
# caches. Prints what it holds, fails naming anything outside the cache folder, and then empties
# it but for the caches, so that the next run is judged on what it writes itself.
#   home_left_clean_test.sh HOME
set -eu
home=$1
[ -d "$home" ] || { echo "no home folder $home: no test ran"; exit 0; }
cd "$home"
echo "$home holds:"
find . -mindepth 1 | LC_ALL=C sort
outside=$(find . -mindepth 1 -path ./.cache -prune -o -print | LC_ALL=C sort)
find . -mindepth 1 -maxdepth 1 ! -name .cache -exec rm -rf {} +
if [ -n "$outside" ]; then
  echo "FAIL: the tests wrote into their home folder outside its .cache:"
  echo "$outside"
  exit 1
fi
echo "nothing but caches"
