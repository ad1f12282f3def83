#!/bin/sh
# Runs a test program inside a throw-away network namespace that holds only `lo` and a veth
# pair in 10.200.79.0/24 (kv0 10.200.79.1, kv1 10.200.79.2), so discovery broadcasts never
# leave it; the namespace disappears with the program. Without the rights for a namespace the
# program runs as it is, and its network tests skip themselves (they check where they are).
if command -v ip >/dev/null 2>&1 && unshare --net true 2>/dev/null; then
  exec unshare --net sh -c '
    ip link set lo up &&
    ip link add kv0 type veth peer name kv1 &&
    ip addr add 10.200.79.1/24 broadcast + dev kv0 &&
    ip addr add 10.200.79.2/24 broadcast + dev kv1 &&
    ip link set kv0 up && ip link set kv1 up || exit 1
    exec "$@"' sh "$@"
fi
exec "$@"
