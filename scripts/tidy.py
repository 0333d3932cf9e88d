#!/usr/bin/env python3
"""clang-tidy over the given translation units of a build folder, in parallel, with a cache of clean results.

Usage: scripts/tidy.py BUILD_FOLDER HEADER_FILTER JOBS < list-of-sources

A unit's key hashes its preprocessed text (comments kept, so a NOLINT counts; source and build paths made
relative, so a clean checkout at another path shares the cache), its compile flags, every .clang-tidy that
applies to it, the clang-tidy version and this script's own options. A unit whose key has a clean entry is
skipped; every other unit runs, and only a clean run writes an entry. A finding is never stored, so it is
reported on every run until it is fixed. Entries are written under a temporary name and renamed, so two runs at
once never see half an entry; an entry that does not read back exactly is a miss.

The cache lives in $TIDY_CACHE_DIR, else ${XDG_CACHE_HOME:-~/.cache}/sky-ace/clang-tidy; a folder that cannot
be created turns the cache off for the run. Entries unused for 30 days are removed.

Units that need a check run in batches: up to eight units of one target (one set of flags) are included
into one generated file and checked by one clang-tidy run, which parses the standard library and the shared
headers once for all of them (clang-tidy spends most of a unit's time matching those). Units that define the
same name in an unnamed namespace or as a file static are never put together. A clean batch stores every
member as clean; a batch with a finding or a compile error is checked again unit by unit, and only those
results count, so a batch never changes what is reported.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from unit_batches import group_disjoint, names_in_file  # noqa: E402

FORMAT = "sky-ace tidy cache 1"
KEEP_SECONDS = 30 * 24 * 3600
FINDING = re.compile(r"^[^ ].*:[0-9]+:[0-9]+: (error|warning): ", re.MULTILINE)
COMPILE_ERROR = re.compile(r"\[clang-diagnostic-error")
BATCH_SIZE = 8
NOISE = re.compile(r"^[0-9]+ (warning|error)s? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter")


def log(message):
    print(f"lint: {message}", flush=True)


def tool_version(tool):
    return subprocess.run([tool, "--version"], capture_output=True, text=True, check=True).stdout


def matching_clang(version_text):
    """The clang driver of clang-tidy's own release, to preprocess a unit as clang-tidy parses it."""
    major = re.search(r"version ([0-9]+)\.", version_text)
    names = ([f"clang++-{major.group(1)}"] if major else []) + ["clang++"]
    for name in names:
        path = shutil.which(name)
        if path:
            return path
    return None


class Cache:
    def __init__(self):
        root = os.environ.get("TIDY_CACHE_DIR")
        if not root:
            base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
            root = os.path.join(base, "sky-ace", "clang-tidy")
        self.root = root
        try:
            os.makedirs(root, exist_ok=True)
            probe = tempfile.NamedTemporaryFile(dir=root, prefix=".probe-")
            probe.close()
            self.on = True
        except OSError as error:
            log(f"clang-tidy cache off: cannot use {root}: {error.strerror or error}")
            self.on = False

    def path(self, key):
        return os.path.join(self.root, key[:2], key)

    @staticmethod
    def content(key):
        return f"clean {key}\n".encode()

    def hit(self, key):
        if not self.on:
            return False
        path = self.path(key)
        try:
            with open(path, "rb") as entry:
                if entry.read(len(key) + 16) != self.content(key):
                    return False
        except OSError:
            return False
        try:
            os.utime(path)
        except OSError:
            pass
        return True

    def store(self, key):
        if not self.on:
            return
        folder = os.path.dirname(self.path(key))
        name = None
        try:
            os.makedirs(folder, exist_ok=True)
            handle, name = tempfile.mkstemp(dir=folder, prefix=".tmp-")
            with os.fdopen(handle, "wb") as out:
                out.write(self.content(key))
            os.replace(name, self.path(key))
        except OSError:
            # A full disk or a vanished folder only costs the next run this unit's check.
            if name:
                try:
                    os.unlink(name)
                except OSError:
                    pass

    def prune(self):
        if not self.on:
            return
        cutoff = time.time() - KEEP_SECONDS
        try:
            folders = [entry.path for entry in os.scandir(self.root) if entry.is_dir()]
        except OSError:
            return
        for folder in folders:
            try:
                entries = list(os.scandir(folder))
            except OSError:
                continue
            for entry in entries:
                try:
                    stale = entry.stat().st_mtime < cutoff
                    # A temporary file older than a day belongs to a run that was killed.
                    orphan = entry.name.startswith(".tmp-") and entry.stat().st_mtime < time.time() - 86400
                    if stale or orphan:
                        os.unlink(entry.path)
                except OSError:
                    pass


def plan_batches(sources, units):
    """Groups units of one build directory, flag set and .clang-tidy (the units of one target, usually) into
    batches of at most BATCH_SIZE whose local names do not meet; every other unit stands alone."""
    groups, alone = {}, []
    for source in sources:
        entry = units.entries.get(source)
        if entry is None:
            alone.append([source])
            continue
        group = (tidy_config(source), entry["directory"], tuple(units.clang_args(entry, source)))
        groups.setdefault(group, []).append(source)
    batches = []
    for members in groups.values():
        batches += group_disjoint(sorted(members), BATCH_SIZE, names_in_file)
    return batches + alone


def tidy_config(source):
    """The .clang-tidy that applies to a source: the nearest one above it."""
    folder = os.path.dirname(source)
    while True:
        path = os.path.join(folder, ".clang-tidy")
        if os.path.isfile(path):
            return path
        parent = os.path.dirname(folder)
        if parent == folder:
            return None
        folder = parent


class Units:
    def __init__(self, build, source_root):
        self.build = os.path.realpath(build)
        self.source_root = source_root
        with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as db:
            self.entries = {}
            for entry in json.load(db):
                self.entries[os.path.realpath(os.path.join(entry["directory"], entry["file"]))] = entry
        self.configs = {}

    @staticmethod
    def arguments(entry):
        return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])

    def clang_args(self, entry, source):
        """The unit's flags for a clang driver, without the compiler, the output and the source itself."""
        args = self.arguments(entry)[1:]
        flags = []
        i = 0
        while i < len(args):
            arg = args[i]
            if arg in ("-o", "-MF", "-MT", "-MQ"):
                i += 2
                continue
            if arg in ("-c", "-MD", "-MMD") or os.path.realpath(os.path.join(entry["directory"], arg)) == source:
                i += 1
                continue
            flags.append(arg)
            i += 1
        return flags

    def tidy_configs(self, source):
        """The text of every .clang-tidy from the unit's folder up to the filesystem root."""
        folder = os.path.dirname(source)
        texts = []
        while True:
            if folder not in self.configs:
                path = os.path.join(folder, ".clang-tidy")
                try:
                    with open(path, "rb") as config:
                        self.configs[folder] = path.encode() + b"\n" + config.read()
                except OSError:
                    self.configs[folder] = b""
            texts.append(self.configs[folder])
            parent = os.path.dirname(folder)
            if parent == folder:
                return b"".join(texts)
            folder = parent

    def relative(self, data):
        # The build folder first: it usually lies inside the source root.
        data = data.replace(self.build.encode(), b"<build>")
        return data.replace(self.source_root.encode(), b"<source>")


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    build, header_filter, jobs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    start = time.monotonic()
    source_root = os.path.realpath(os.getcwd())
    sources = [os.path.realpath(line.strip()) for line in sys.stdin if line.strip()]
    tidy = os.environ.get("CLANG_TIDY", "clang-tidy")
    version = tool_version(tidy)
    clang = matching_clang(version)
    units = Units(build, source_root)
    cache = Cache()
    if cache.on and clang is None:
        log(f"clang-tidy cache off: no clang++ to preprocess with (clang-tidy {version.split()[-1]})")
        cache.on = False

    extra = ["--quiet", "--extra-arg=-Wno-unknown-warning-option", f"--header-filter={header_filter}"]
    options = hashlib.sha256(units.relative("\n".join([FORMAT, version] + extra).encode())).digest()

    def key_of(source):
        entry = units.entries.get(source)
        if entry is None or not cache.on:
            return None
        flags = units.clang_args(entry, source)
        text = subprocess.run([clang] + flags + ["-Wno-everything", "-E", "-C", source], cwd=entry["directory"],
                              capture_output=True)
        if text.returncode != 0:
            return None
        digest = hashlib.sha256(options)
        digest.update(units.relative(source.encode()) + b"\0")
        digest.update(units.relative("\0".join(flags).encode()) + b"\0")
        digest.update(units.relative(units.tidy_configs(source)) + b"\0")
        digest.update(units.relative(text.stdout))
        return digest.hexdigest()

    def check(source, key):
        result = subprocess.run([tidy, "-p", build] + extra + [source], capture_output=True, text=True)
        output = result.stdout + result.stderr
        if result.returncode == 0 and not FINDING.search(output) and source in units.entries:
            if key:
                cache.store(key)
            return source, "clean", ""
        return source, "failed", output

    batch_folder = os.path.join(units.build, "tidy-batches")

    def check_batch(members, keys):
        """One clang-tidy run over the members included into one file; on anything but a clean result, each
        member on its own."""
        config = tidy_config(members[0])
        if config is not None:
            entry = units.entries[members[0]]
            text = "".join(f'#include "{m}"  // NOLINT(bugprone-suspicious-include)\n' for m in members)
            name = hashlib.sha256(text.encode()).hexdigest()[:24] + ".cpp"
            path = os.path.join(batch_folder, name)
            try:
                os.makedirs(batch_folder, exist_ok=True)
                with open(path, "w", encoding="utf-8") as out:
                    out.write(text)
                result = subprocess.run([tidy, f"--config-file={config}"] + extra + [path, "--"] +
                                        units.clang_args(entry, members[0]), cwd=entry["directory"],
                                        capture_output=True, text=True)
                output = result.stdout + result.stderr
                if result.returncode == 0 and not FINDING.search(output) and not COMPILE_ERROR.search(output):
                    for key in keys:
                        if key:
                            cache.store(key)
                    return [(m, "clean", "") for m in members], 1
            except OSError:
                pass
        return [check(m, k) for m, k in zip(members, keys)], 1 + len(members)

    def pending(source):
        key = key_of(source)
        return source, key, bool(key and cache.hit(key))

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        seen = list(pool.map(pending, sources))
        results = [(source, "cached", "") for source, _, hit in seen if hit]
        keys = {source: key for source, key, hit in seen if not hit}
        batches = plan_batches([source for source, _, hit in seen if not hit], units)
        # The largest batches first, so the last to finish is a small one.
        batches.sort(key=lambda batch: -sum(os.path.getsize(m) if os.path.exists(m) else 0 for m in batch))
        runs = 0
        futures = [pool.submit(check_batch, batch, [keys[m] for m in batch]) if len(batch) > 1
                   else pool.submit(lambda m: ([check(m, keys[m])], 1), batch[0]) for batch in batches]
        for future in futures:
            batch_results, batch_runs = future.result()
            results += batch_results
            runs += batch_runs
    cache.prune()

    failed = [(source, output) for source, state, output in results if state == "failed"]
    ran = sum(1 for _, state, _ in results if state != "cached")
    summary = f"{len(sources)} files"
    counts = f"{ran} checked, {len(sources) - ran} unchanged since a clean check; {runs} clang-tidy runs"
    seconds = round(time.monotonic() - start)
    if failed:
        findings = set()
        for source, output in failed:
            if source not in units.entries:
                print(f"{source}: not in {build}/compile_commands.json", file=sys.stderr)
            for line in output.splitlines():
                if not NOISE.search(line):
                    print(line, file=sys.stderr)
                if FINDING.search(line):
                    findings.add(line)
        # A finding in a header is reported by every unit that includes it: count each once.
        print(f"lint: clang-tidy: {len(findings)} finding(s) in {summary} ({counts})", file=sys.stderr)
        return 1
    log(f"clang-tidy: {summary} clean in {seconds} s with {jobs} jobs ({counts})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
