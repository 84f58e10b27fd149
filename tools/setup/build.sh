# Sourced by ./play and ./check, from the repository's root.

install_missing_packages() {
  local package missing=()
  for package in $(grep -v '^#' tools/setup/packages.txt); do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [arguments for cmake --build]
build() {
  install_missing_packages
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$@"
}
