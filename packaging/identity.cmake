# Who publishes tabletop: the one place that names the project's home page,
# its issue tracker, the AppStream ids and the maintainer of its Debian
# package. The build puts them into the AppStream metadata, the desktop
# entry's file name, the package's control fields and the Debian changelog;
# the scripts read the AppStream id from here.
#
# These are placeholders under tabletop.invalid, a name reserved never to be
# anyone's domain: the project claims no real one. Whoever publishes
# tabletop puts their own here (the reverse-DNS ids of a domain they hold),
# and scripts/release reminds them as long as any ".invalid" is left.

# The AppStream component id, which also names the desktop entry. A
# published id should never change again: software centres and desktops
# know the program by it.
set(TABLETOP_APP_ID invalid.tabletop.tabletop)
set(TABLETOP_HOMEPAGE https://tabletop.invalid/)
set(TABLETOP_BUGTRACKER https://tabletop.invalid/issues)
# The developer as AppStream names them: a reverse-DNS id and a name.
set(TABLETOP_DEVELOPER_ID invalid.tabletop)
set(TABLETOP_DEVELOPER_NAME "the tabletop authors")
set(TABLETOP_PACKAGE_MAINTAINER "the tabletop authors <authors@tabletop.invalid>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")
