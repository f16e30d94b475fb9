#!/usr/bin/env bash
# identity_placeholders (scripts/lib/version.sh), which scripts/release uses
# to say that the project's identity still holds reserved placeholders:
# every setting with a name under "invalid" is named, comments and real
# names that merely contain the word are not.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell_test.sh"

cat >"$work/placeholders.cmake" <<'CMAKE'
# Placeholders under tabletop.invalid until someone publishes tabletop.
set(TABLETOP_APP_ID invalid.tabletop.tabletop)
set(TABLETOP_HOMEPAGE https://tabletop.invalid/)
set(TABLETOP_BUGTRACKER https://tabletop.invalid:8080/issues)
set(TABLETOP_DEVELOPER_ID invalid.tabletop)
set(TABLETOP_DEVELOPER_NAME "the tabletop authors")
set(TABLETOP_PACKAGE_MAINTAINER "the tabletop authors <authors@tabletop.invalid>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")
CMAKE
cat >"$work/published.cmake" <<'CMAKE'
# Was tabletop.invalid before it was published.
set(TABLETOP_APP_ID org.example.tabletop)
set(TABLETOP_HOMEPAGE https://example.org/tabletop/invalid-input-handling)
set(TABLETOP_BUGTRACKER https://invalidation.example.org/tabletop/issues)
set(TABLETOP_DEVELOPER_ID org.example)
set(TABLETOP_DEVELOPER_NAME "Invalid Games")
set(TABLETOP_PACKAGE_MAINTAINER "A Maintainer <someone@example.org>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")
CMAKE

named=$(identity_placeholders "$work/placeholders.cmake")
for setting in TABLETOP_APP_ID TABLETOP_HOMEPAGE TABLETOP_BUGTRACKER TABLETOP_DEVELOPER_ID \
  TABLETOP_PACKAGE_MAINTAINER; do
  grep -q "^set($setting " <<<"$named" || fail "the placeholder $setting is not named"
done
grep -q "DEVELOPER_NAME\|^#" <<<"$named" && fail "names what is no placeholder:"$'\n'"$named"

named=$(identity_placeholders "$work/published.cmake")
[ -z "$named" ] || fail "a published identity still has placeholders:"$'\n'"$named"

[ $failures -eq 0 ] && echo "ok   the identity's placeholders named, real names left alone"
exit $((failures > 0))
