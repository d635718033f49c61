#!/usr/bin/python3
"""The functions the ASYNCIFY build (the page's program for browsers without JSPI) leaves out of
its instrumentation can never be on the
stack when the program waits for the page: checked on the program linked with its function names
(wasm-dis's text), by a call graph that takes a call through a function pointer (call_indirect,
or emscripten's invoke_* wrappers for calls that may throw) to reach every function of the table
with the call's type. Each pattern must name some function, and none that reaches a wait.

Usage: asyncify_remove_test.py PROGRAM_WITH_NAMES.wasm PATTERNS_FILE
"""
import collections
import re
import subprocess
import sys

# The imports that wait (page_waits.js's functions, and emscripten's fsync).
WAITS = ['purnakka_page_sleep', 'purnakka_page_take_record', 'purnakka_page_give_record_back',
         '__wasi_fd_sync']
LETTER = {'v': None, 'i': 'i32', 'j': 'i64', 'f': 'f32', 'd': 'f64'}
NAME = r'\$([^\s()]+)'


def signature(text):
    params = ' '.join(re.findall(r'\(param(?: \$\S+)? ([^)]*)\)', text)).split()
    results = ' '.join(re.findall(r'\(result ([^)]*)\)', text)).split()
    return tuple(params), tuple(results)


def invoke_target_type(name):
    # invoke_vii calls a function (i32, i32) -> none; legalimport$invoke_vij one with an i64.
    letters = name.split('invoke_')[1]
    result = LETTER[letters[0]]
    return tuple(LETTER[c] for c in letters[1:]), (result,) if result else ()


def call_graph(lines):
    types, signatures, table = {}, {}, {}
    calls = collections.defaultdict(set)  # caller -> names, or ('type', signature)
    function = None
    for i, line in enumerate(lines):
        if m := re.match(r' \(type ' + NAME + r' \(func(.*)\)\)$', line):
            types[m.group(1)] = signature(m.group(2))
        elif m := re.match(r' \(import "[^"]*" "[^"]*" \(func ' + NAME + '(.*)', line):
            signatures[m.group(1)] = signature(m.group(2))
        elif m := re.match(r' \(elem \(i32.const (\d+)\) (.*)\)$', line):
            for k, name in enumerate(m.group(2).split()):
                table[int(m.group(1)) + k] = name[1:]
        elif m := re.match(r' \(func ' + NAME + '(.*)', line):
            function = m.group(1)
            signatures[function] = signature(m.group(2))
        elif function:
            for m in re.finditer(r'\(call ' + NAME, line):
                callee = m.group(1)
                if re.match(r'(legalimport\$)?invoke_', callee):
                    target = re.match(r'\(i32.const (\d+)\)', lines[i + 1].strip())
                    calls[function].add(table[int(target.group(1))] if target else
                                        ('type', invoke_target_type(callee)))
                else:
                    calls[function].add(callee)
            for m in re.finditer(r'\(call_indirect \S+ \(type ' + NAME + r'\)', line):
                calls[function].add(('type', types[m.group(1)]))
    by_type = collections.defaultdict(set)
    for name in table.values():
        by_type[signatures[name]].add(name)
    callers = collections.defaultdict(set)
    for caller, callees in calls.items():
        for callee in callees:
            for target in by_type[callee[1]] if isinstance(callee, tuple) else [callee]:
                callers[target].add(caller)
    return signatures, callers


def reaching(callers, targets):
    seen, todo = set(targets), list(targets)
    while todo:
        for caller in callers[todo.pop()]:
            if caller not in seen:
                seen.add(caller)
                todo.append(caller)
    return seen


def escaped(name):
    # Binaryen's form of a name, the one ASYNCIFY's lists are matched against.
    return re.sub(r"[^A-Za-z0-9!#$%&'*+\-./:<=>?@\\^_`|~]", lambda m: '\\%02x' % ord(m.group()),
                  name)


def main():
    wasm, patterns_file = sys.argv[1:3]
    lines = subprocess.run(['wasm-dis', wasm], check=True, capture_output=True,
                           text=True).stdout.split('\n')
    signatures, callers = call_graph(lines)
    missing = [w for w in WAITS if w not in signatures]
    if missing:
        sys.exit('FAIL: the program imports no %s; the list of waits is out of date' % missing)
    waiting = reaching(callers, WAITS)
    if 'main' not in waiting:
        sys.exit('FAIL: main reaches no wait; the call graph misses calls')
    failed = False
    for pattern in [p.strip() for p in open(patterns_file) if p.strip()]:
        rule = re.compile('.*'.join(re.escape(part) for part in escaped(pattern).split('*')) + '$')
        matched = [name for name in signatures if rule.match(name)]
        bad = [name for name in matched if name in waiting]
        if not matched:
            print('FAIL: %s names no function' % pattern)
            failed = True
        for name in bad:
            print('FAIL: %s takes in %s, which can reach a wait' % (pattern, name))
            failed = True
        if matched and not bad:
            print('ok: %s (%d functions, none reaches a wait)' % (pattern, len(matched)))
    sys.exit(1 if failed else 0)


main()
