#!/usr/bin/env python3
"""Summarises a round-trip benchmark (bench/rtt.sh): results.json and a table on stdout.

usage: rtt-summary.py OUT-DIR RTT-MS LOAD-AVERAGE COMMIT
"""
import datetime
import json
import re
import statistics
import sys

out, rtt_ms, load, commit = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4]
phases = [json.loads(line) for line in open(f"{out}/phases.jsonl")]
wakeups = [json.loads(line) for line in open(f"{out}/wakeups.jsonl")]
proxy = []
for line in open(f"{out}/proxy.log"):
    at, name, what, _ = line.split()
    proxy.append((float(at), re.sub(r"\d+$", "", name), what))

STAMP = re.compile(r"^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}) (.*)$")


def log_lines(path):
    lines = []
    for line in open(path, errors="replace"):
        match = STAMP.match(line)
        if match:
            at = datetime.datetime.strptime(match.group(1), "%Y-%m-%dT%H:%M:%S.%f")
            lines.append((at.replace(tzinfo=datetime.timezone.utc).timestamp() * 1000,
                          match.group(2)))
    return lines


def first(lines, pattern, after):
    return next((at for at, text in lines if at >= after and re.search(pattern, text)), None)


def all_channels(lines, pattern, after):
    """When the sixth channel had a line matching pattern (group 1: the channel)."""
    seen = set()
    for at, text in lines:
        match = re.search(pattern, text)
        if at >= after and match:
            seen.add(match.group(1))
            if len(seen) == 6:
                return at
    return None


LIVE = r'Reporting channel ("[^"]+") to be (?:online|offline)'
ART = r'Returning (?:no )?image for channel ("[^"]+")'
AVAILABLE = r"MainWindow: (?:enabling|disabling) channel (\d+)"


def rtts(start, end):
    return None if start is None or end is None else (end - start) / rtt_ms


def timings(phase):
    lines = log_lines(phase["log"])
    if phase["kind"] in ("cold", "warm"):
        click = first(lines, r"Trying to login as", phase["from_ms"])
        return {"login_answer": rtts(click, first(lines, r"Login successful", click or 0)),
                "live_state_known": rtts(click, all_channels(lines, LIVE, click or 0)),
                "box_arts_shown": rtts(click, all_channels(lines, ART, click or 0)),
                "availability_known": rtts(click, all_channels(lines, AVAILABLE, click or 0))}
    start = first(lines, r"Checking availability|Sending network request", phase["from_ms"])
    return {"live_state_known": rtts(start, all_channels(lines, LIVE, start or 0)),
            "availability_known": rtts(start, all_channels(lines, AVAILABLE, start or 0))}


def server_counts(text):
    found = re.findall(r"(\w+): requests (\d+) connections (\d+) handshakes (\d+)", text)
    return {name: [int(r), int(c), int(h)] for name, r, c, h in found}


def work(phase):
    before, after = server_counts(phase["counts_before"]), server_counts(phase["counts_after"])
    hosts = {name: {"requests": a[0] - b[0], "connections": a[1] - b[1],
                    "tls_handshakes": a[2] - b[2]}
             for name, a in after.items() for b in [before[name]]}
    opened = [what for at, name, what in proxy
              if name == "Control" and phase["from_ms"] <= at <= phase["to_ms"]]
    # A check is one connection with one question; a refused one asks nothing.
    hosts["Control"] = {"requests": opened.count("open") - opened.count("refused"),
                        "connections": opened.count("open"), "tls_handshakes": 0}
    for name in ("Site", "Helix", "BoxArt"):
        hosts[name]["proxied_connections"] = sum(
            1 for at, host, what in proxy
            if host == name and what == "open" and phase["from_ms"] <= at <= phase["to_ms"])
    return hosts


def stats(values):
    values = [v for v in values if v is not None]
    if not values:
        return None
    return {"median": statistics.median(values), "min": min(values), "max": max(values),
            "n": len(values)}


result = {"conditions": {"rtt_ms": rtt_ms, "runs": len([p for p in phases if p["kind"] == "cold"]),
                         "commit": commit, "load_average_after": load},
          "timings_rtt": {}, "work": {}, "wakeups_per_minute": {}}
for kind in ("cold", "warm", "refresh"):
    chosen = [p for p in phases if p["kind"] == kind]
    measured = [timings(p) for p in chosen]
    result["timings_rtt"][kind] = {key: stats([m[key] for m in measured])
                                   for key in (measured[0] if measured else {})}
    done = [work(p) for p in chosen]
    result["work"][kind] = {host: {field: stats([d[host][field] for d in done])
                                   for field in done[0][host]}
                            for host in (done[0] if done else {})}
for program, screen in sorted({(w["program"], w["screen"]) for w in wakeups}):
    result["wakeups_per_minute"][f"{program} {screen}"] = stats(
        [w["per_minute"] for w in wakeups if (w["program"], w["screen"]) == (program, screen)])
json.dump(result, open(f"{out}/results.json", "w"), indent=2)


def cell(s, digits=1):
    if s is None:
        return "-"
    if s["min"] == s["max"]:
        return f"{s['median']:.{digits}f}"
    return f"{s['median']:.{digits}f} ({s['min']:.{digits}f}-{s['max']:.{digits}f})"


print(f"RTT {rtt_ms:g} ms, {result['conditions']['runs']} runs, commit {commit}, load {load}")
print("\n| Step | RTT, median (min-max) |\n|---|---|")
rows = [("login answer", "cold", "login_answer"),
        ("all six channels' live state known", "cold", "live_state_known"),
        ("all six channels' availability known", "cold", "availability_known"),
        ("all six box arts handed to the screen", "cold", "box_arts_shown"),
        ("warm start: live state known", "warm", "live_state_known"),
        ("warm start: box arts from the disk cache shown", "warm", "box_arts_shown"),
        ("one 60 s refresh: live state known", "refresh", "live_state_known"),
        ("one 60 s refresh: availability known", "refresh", "availability_known")]
for label, kind, key in rows:
    print(f"| {label} | {cell(result['timings_rtt'][kind].get(key))} |")
print("\n| Phase | Host | connections | TLS handshakes | requests |\n|---|---|---|---|---|")
for kind in ("cold", "refresh", "warm"):
    for host, fields in result["work"][kind].items():
        print(f"| {kind} | {host} | {cell(fields['connections'], 0)} | "
              f"{cell(fields['tls_handshakes'], 0)} | {cell(fields['requests'], 0)} |")
print("\n| Program, screen | GUI-thread wake-ups a minute |\n|---|---|")
for name, s in result["wakeups_per_minute"].items():
    print(f"| {name} | {cell(s)} |")
print(f"\nwritten to {out}/results.json")
