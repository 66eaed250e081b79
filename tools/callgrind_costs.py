#!/usr/bin/env python3
"""Sums the cost of a callgrind profile that belongs to our program, apart from the libraries and the driver.

  tools/callgrind_costs.py PROFILE [--program orvane_benchmarks] [--frames N] [--top K]

Adds up the self cost of every function by the object file that holds it, and prints the program's instructions and,
when the profile simulated the caches, the lines that its first level missed (read and write): with a first level as
large as a core's L2 those are the lines fetched from beyond the core. With --frames the program's figures are also
given per frame. --top lists the functions of the program that missed the most lines, and the groups of its code
(by namespace) that they add up to.
"""
import argparse
import collections
import re
import sys

GROUPS = [
    ('canvas', r'Orvane::Canvas::'),
    ('entities', r'Orvane::Ecs::'),
    ('transforms', r'Orvane::Transform::'),
    ('owner', r'Orvane::Component::(Owner|GetTransform)\('),
    ('render', r'Orvane::Render::'),
    ('animation', r'Orvane::Animation::'),
    ('navigation', r'Orvane::Navigation::'),
    ('frame loop', r'Orvane::(Detail::FrameCalls|SceneObject|Callback|Log::Guarded|Signal)'),
    ('ui', r'Orvane::UI::'),
    ('battle', r'Orvane::Battle::'),
    ('client', r'Orvane::Client::'),
]


def read_profile(path):
    """The events of the profile, and the self cost of each (object, function)."""
    events = []
    names = {'ob': {}, 'fn': {}}
    costs = collections.defaultdict(lambda: None)
    current = {'ob': '', 'fn': ''}
    after_calls = False

    def named(kind, text):
        match = re.match(r'\((\d+)\)(?: (.*))?', text)
        if not match:
            return text
        if match.group(2):
            names[kind][match.group(1)] = match.group(2)
        return names[kind].get(match.group(1), text)

    with open(path, encoding='utf-8', errors='replace') as profile:
        for line in profile:
            line = line.rstrip('\n')
            if line.startswith('events:'):
                events = line.split()[1:]
            elif line.startswith(('ob=', 'fn=')):
                current[line[:2]] = named(line[:2], line[3:])
            elif line.startswith(('cob=', 'cfn=')):
                named(line[1:3], line[4:])
            elif line.startswith('calls='):
                after_calls = True
            elif line and (line[0].isdigit() or line[0] in '+-*'):
                if after_calls:  # the inclusive cost of a call, counted where it is spent
                    after_calls = False
                    continue
                values = [int(value) for value in line.split()[1:]]
                values += [0] * (len(events) - len(values))
                key = (current['ob'], current['fn'])
                if costs[key] is None:
                    costs[key] = values
                else:
                    costs[key] = [sum(pair) for pair in zip(costs[key], values)]
    return events, costs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('profile')
    parser.add_argument('--program', default='orvane_benchmarks')
    parser.add_argument('--frames', type=int, default=0)
    parser.add_argument('--top', type=int, default=0)
    arguments = parser.parse_args()

    events, costs = read_profile(arguments.profile)
    if 'Ir' not in events:
        sys.exit('The profile counted no instructions')
    misses = [events.index(event) for event in ('D1mr', 'D1mw') if event in events]

    def lines(values):
        return sum(values[index] for index in misses)

    by_object = collections.Counter()
    lines_by_object = collections.Counter()
    for (obj, _), values in costs.items():
        by_object[obj] += values[events.index('Ir')]
        lines_by_object[obj] += lines(values)
    print(f"{'instructions':>14} {'lines':>11}  object")
    for obj, instructions in by_object.most_common(8):
        print(f'{instructions:>14,} {lines_by_object[obj]:>11,}  {obj}')

    ours = {fn: values for (obj, fn), values in costs.items() if obj.endswith('/' + arguments.program)}
    instructions = sum(values[events.index('Ir')] for values in ours.values())
    missed = sum(lines(values) for values in ours.values())
    print(f'\n{arguments.program}: {instructions:,} instructions, {missed:,} lines')
    if arguments.frames:
        print(f'a frame: {instructions / arguments.frames / 1e6:.2f} M instructions, '
              f'{missed / arguments.frames / 1e3:.1f} K lines')

    if arguments.top and misses:
        groups = collections.Counter()
        for fn, values in ours.items():
            group = next((name for name, pattern in GROUPS if re.search(pattern, fn)), 'other')
            groups[group] += lines(values)
        divisor = arguments.frames or 1
        print('\nlines by part' + (' a frame' if arguments.frames else ''))
        for group, count in groups.most_common():
            print(f'{count / divisor:>11,.0f}  {group}')
        print('\nfunctions that missed the most lines')
        for fn, values in sorted(ours.items(), key=lambda item: -lines(item[1]))[:arguments.top]:
            print(f'{lines(values) / divisor:>11,.0f}  {fn[:110]}')


if __name__ == '__main__':
    main()
