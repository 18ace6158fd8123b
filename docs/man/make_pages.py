#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills the ":" commands of pentrovane-cli's command table into a template.

    make_pages.py man SCDOC TEMPLATE TABLE OUTPUT
        an scdoc source whose line "@COMMANDS@" becomes one entry per entry of ":help", turned
        into a man page by SCDOC;
    make_pages.py completion TEMPLATE TABLE OUTPUT
        a bash completion script whose "@COMMANDS@" becomes the commands' words.

TABLE is the JSON that pentro_cli_commands writes from the program's command table; a TABLE of
"-" turns a template without commands into a man page.

The command table is the one place where the commands are listed: ":help", the man page and the
completion follow it, and a test checks docs/CLI.md against it."""

import json
import subprocess
import sys


def scdoc_escaped(text):
    """Plain text for scdoc: its marks of bold and underline and its escape character escaped."""
    return text.replace("\\", "\\\\").replace("*", "\\*").replace("_", "\\_")


def man_entries(table):
    """One scdoc entry per entry of :help: the synopsis in bold, the text indented below. An entry
    without a text shares the text of the entry after it, as in :help."""
    entries = []
    terms = []
    for entry in table["help"]:
        terms.append(f"*{scdoc_escaped(entry['synopsis'])}*")
        if not entry["text"]:
            continue
        text = " ".join(line.strip() for line in entry["text"].split("\n"))
        entries.append("++\n".join(terms) + f"\n\t{scdoc_escaped(text)}\n")
        terms = []
    if terms:
        entries.append("++\n".join(terms) + "\n")
    return "\n".join(entries)


def command_words(table):
    return " ".join(table["words"])


def main():
    mode = sys.argv[1]
    if mode == "man":
        scdoc, template, table_file, output = sys.argv[2:6]
        filling = man_entries
    elif mode == "completion":
        template, table_file, output = sys.argv[2:5]
        filling = command_words
    else:
        sys.exit(f"make_pages.py: unknown mode {mode}")
    with open(template, encoding="utf-8") as f:
        text = f.read()
    if table_file != "-":
        with open(table_file, encoding="utf-8") as f:
            table = json.load(f)
        if not table["help"] or not table["words"]:
            sys.exit(f"make_pages.py: no commands in {table_file}")
        if "@COMMANDS@" not in text:
            sys.exit(f"make_pages.py: {template} has no @COMMANDS@")
        text = text.replace("@COMMANDS@", filling(table).rstrip("\n"))
    if mode == "man":
        page = subprocess.run([scdoc], input=text.encode(), capture_output=True, check=False)
        if page.returncode != 0:
            sys.exit(f"make_pages.py: scdoc: {page.stderr.decode()}")
        text = page.stdout.decode()
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
