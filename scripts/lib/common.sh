# What every command of scripts/ starts with: TABLETOP_ROOT, the checkout,
# and the helpers by topic, each in a file of its own:
#   packages.sh  Debian packages: installation, the machine's mirror
#   display.sh   the X display: a usable one, a virtual one (Xvfb)
#   version.sh   the version, the publisher's identity, the source archive
#   build.sh     the builds (CMakePresets.json) and the Debian package
# Sourced, not run.

TABLETOP_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
source "$(dirname "${BASH_SOURCE[0]}")/display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/version.sh"
source "$(dirname "${BASH_SOURCE[0]}")/build.sh"
