# Sourced by the scripts that play the game through the driver: an empty save folder for the run, `$saves`, removed
# again at its end, and `fail`.
saves=$(mktemp -d)
trap 'rm -r "$saves"' EXIT

fail() { echo "FAILED: $1" >&2; exit 1; }
