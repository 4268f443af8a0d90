# Sourced by the scripts that run Wine or a desktop's programs themselves, not only through
# ctest: the environment that ctest gives each test (tests/isolation/test_environment.cmake.in).

# use_test_home BUILD_DIR: HOME and the XDG folders in BUILD_DIR/test-home and the runtime folder
# in BUILD_DIR/test-runtime, the same that the build's ctest gives its tests, so that nothing
# the programs write lands in the user's home, desktop menus or settings.
use_test_home() {
  export HOME=$1/test-home DENTAKU_TEST_HOME=$1/test-home XDG_RUNTIME_DIR=$1/test-runtime
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share \
         XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
  # GSettings writes through the session bus's settings service, which keeps the user's own
  # settings whatever HOME says.
  export GSETTINGS_BACKEND=memory
  mkdir -p "$HOME"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# Wine quiet; no Mono or Gecko installer, which would ask for a download; and no menu builder,
# which copies every Start menu shortcut into the desktop's menus and icon theme (under HOME),
# and leaves them there after an uninstall.
use_wine_defaults() {
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}
