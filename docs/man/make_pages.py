#!/usr/bin/env python3
"""Fills the ":" commands of docs/CLI.md's command table into a template.

    make_pages.py man SCDOC TEMPLATE CLI_MD OUTPUT
        an scdoc source whose line "@COMMANDS@" becomes one entry per row of the table, turned
        into a man page by SCDOC;
    make_pages.py completion TEMPLATE CLI_MD OUTPUT
        a bash completion script whose "@COMMANDS@" becomes the commands' names.

A CLI_MD of "-" turns a template without commands into a man page.

The command table is the one place where the commands are described: the man page and the
completion follow it."""

import re
import subprocess
import sys


def table_rows(markdown):
    """The (command, effect) cells of each row of the table whose first cell is a ":" command."""
    rows = []
    for line in markdown.splitlines():
        if not line.startswith("| `:"):
            continue
        # Cells are split at "|" but not at "\|", the table's escaped bar.
        cells = [c.strip().replace("\\|", "|") for c in re.split(r"(?<!\\)\|", line)[1:-1]]
        if len(cells) == 2:
            rows.append((cells[0], cells[1]))
    if not rows:
        sys.exit("make_pages.py: no command table in the manual")
    return rows


def scdoc_text(markdown_text):
    """Markdown text of a cell as scdoc: code spans become bold, scdoc's marks are escaped."""
    out = []
    for i, part in enumerate(markdown_text.split("`")):
        part = part.replace("\\", "\\\\").replace("*", "\\*").replace("_", "\\_")
        out.append(f"*{part}*" if i % 2 == 1 and part else part)
    return "".join(out)


def man_entries(rows):
    return "\n".join(f"{scdoc_text(command)}\n\t{scdoc_text(effect)}\n" for command, effect in rows)


def command_names(rows):
    names = []
    for command, _ in rows:
        for name in re.findall(r"`:(\S+?)[` ]", command):
            if name not in names:
                names.append(name)
    return " ".join(names)


def main():
    mode = sys.argv[1]
    if mode == "man":
        scdoc, template, manual, output = sys.argv[2:6]
        filling = man_entries
    elif mode == "completion":
        template, manual, output = sys.argv[2:5]
        filling = command_names
    else:
        sys.exit(f"make_pages.py: unknown mode {mode}")
    with open(template, encoding="utf-8") as f:
        text = f.read()
    if manual != "-":
        with open(manual, encoding="utf-8") as f:
            rows = table_rows(f.read())
        if "@COMMANDS@" not in text:
            sys.exit(f"make_pages.py: {template} has no @COMMANDS@")
        text = text.replace("@COMMANDS@", filling(rows).rstrip("\n"))
    if mode == "man":
        page = subprocess.run([scdoc], input=text.encode(), capture_output=True, check=False)
        if page.returncode != 0:
            sys.exit(f"make_pages.py: scdoc: {page.stderr.decode()}")
        text = page.stdout.decode()
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
