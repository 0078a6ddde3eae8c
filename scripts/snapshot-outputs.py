#!/usr/bin/python3
"""Writes what the program shows a user into one folder, so that two builds
can be compared file by file (diff -r) before and after a change meant to
change nothing a user sees:

- the tool's text and --json for every type, options, sites, `all` and
  refusals, its help; a batch of CSV rows as text and JSON Lines;
- --project of the example with its CSV, the workbook's sheets (their XML,
  timestamps taken out), the printed list, the report and the protocol (PDF
  as text, ODT as its content.xml);
- --project of a small list whose rows of one calculation fail other
  criteria, with its CSV and printed list;
- the browser page's answers to the same requests, its facts, stations and a
  pipe-list session, when the page is built;
- the window's pictures drawn by tools/rezadiv_screenshots, when it is built.

Usage: snapshot-outputs.py BUILD_DIR OUT_DIR
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD, OUT = (os.path.abspath(a) for a in sys.argv[1:3])
TOOL = os.path.join(BUILD, "cli", "rezadiv-calc")
EXAMPLE = os.path.join(ROOT, "examples", "kotelnaya.json")
OTHER_CRITERIA = os.path.join(ROOT, "tests", "files", "data", "other-criteria.json")
ENV = dict(os.environ, LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")

# Each case is a command line of the tool after its name.
CASES = [
    ["1"], ["2"], ["3"], ["4"], ["5"],
    ["norm-flux", "--air", "5", "--coolant", "150", "--hours", "over-5000"],
    ["1", "--location", "indoors", "--cover", "metal", "--region", "3", "--diameter", "57"],
    ["1", "--coolant", "95", "--diameter", "219", "--season", "heating-season", "--site", "Москва"],
    ["1", "--coolant", "30", "--air", "25"],
    ["1", "--coolant", "700"],
    ["1", "--coolant", "400", "--diameter", "1420"],
    ["1", "--region", "Урал", "--location", "indoors", "--coolant", "60", "--diameter", "32"],
    ["2", "--air", "20", "--humidity", "75", "--coolant", "5", "--diameter", "57"],
    ["2", "--air", "20", "--humidity", "95", "--coolant", "-60", "--diameter", "15"],
    ["2", "--air", "60", "--coolant", "5"],
    ["2", "--humidity", "5", "--coolant", "5"],
    ["2", "--cover", "metal", "--coolant", "-20", "--humidity", "60", "--air", "25"],
    ["3", "--coolant", "150", "--surface", "45", "--location", "indoors"],
    ["3", "--coolant", "180", "--surface", "45", "--diameter", "133", "--site", "Москва"],
    ["3", "--coolant", "350", "--surface", "45", "--location", "indoors"],
    ["3", "--coolant", "40", "--surface", "45"],
    ["3", "--coolant", "150", "--surface", "10", "--air", "20"],
    ["4", "--air", "-20"],
    ["4", "--site", "Якутск", "--coolant", "5"],
    ["4", "--air", "-30", "--no-flow-hours", "1", "--water", "95"],
    ["4", "--air", "-30", "--no-flow-hours", "100", "--water", "5", "--wall", "3"],
    ["4", "--air", "5"],
    ["5", "--diameter", "219", "--width", "1.2", "--height", "0.8", "--region", "4"],
    ["5", "--ground-conductivity", "0,5", "--depth", "5"],
    ["5", "--depth", "0.1"],
    ["5", "--supply", "150", "--return", "70", "--hours", "over-5000", "--diameter", "325"],
    ["5", "--width", "0"],
    ["all", "--site", "Москва", "--coolant", "150", "--diameter", "108"],
    ["all", "--site", "Москва", "--coolant", "-40", "--diameter", "57"],
    ["all", "--site", "Москва", "--coolant", "95", "--diameter", "108", "--no-flow-hours", "1"],
    ["all", "--site", "Якутск", "--coolant", "95", "--diameter", "108", "--season", "heating-season"],
    ["all", "--air", "20", "--coolant", "180", "--diameter", "133", "--location", "indoors"],
    ["all", "--air", "20", "--coolant", "5", "--diameter", "57", "--location", "indoors", "--humidity", "80"],
    ["all", "--coolant", "150", "--diameter", "108", "--air-norms", "3", "--air-surface", "25",
     "--air-freezing", "-30", "--no-flow-hours", "5", "--service-zone", "no"],
    ["all", "--coolant", "320", "--diameter", "108", "--air", "5"],
    ["all", "--coolant", "150"],
    # refusals
    ["2", "--region", "1"], ["1", "--coolant", "-300"], ["1", "--coolant", "abc"],
    ["1", "--air", "1", "--air", "2"], ["6"], ["1", "--site", "Октябрьское"],
    ["1", "--site", "Нетакого"], ["1", "--location", "inside"], ["1", "--hours", "9"],
    ["1", "--region", "9"], ["3", "--site", "Москва", "--location", "indoors"],
    ["5", "--site", "Москва"], ["1", "--bogus", "1"],
    # help
    ["--help"], ["help", "all"], ["help", "1"], ["help", "5"], ["5", "--help"], ["--version"],
    ["sites", "Нижний"], ["sites", "Нижний", "--json"], ["sites", "Октябрь"],
    # steel pipes by their bores
    ["1", "--coolant", "150", "--diameter", "100"],
    ["1", "--air", "5", "--coolant", "150", "--diameter", "1020"],
    ["5", "--diameter", "377"],
    # the region of the site's subject, and one the designer gives over it
    ["1", "--site", "Туруханск", "--coolant", "150", "--diameter", "108"],
    ["1", "--site", "Туруханск", "--coolant", "150", "--diameter", "108", "--region", "5"],
    ["all", "--site", "Туруханск", "--coolant", "150", "--diameter", "108"],
    # values nobody gave, and values no pipe can have
    ["all", "--air", "25", "--coolant", "10", "--diameter", "57", "--location", "indoors"],
    ["all", "--air", "25", "--coolant", "10", "--diameter", "57", "--location", "indoors",
     "--humidity", "60"],
    ["4", "--wall", "-3"], ["4", "--wall", "54"], ["4", "--water", "-1"], ["1", "--air", "1O"],
    # the hours choose the table; the norms take their own medium
    ["all", "--site", "Якутск", "--coolant", "150", "--diameter", "108", "--season", "heating-season"],
    ["all", "--site", "Москва", "--coolant", "150", "--coolant-norms", "90", "--diameter", "219",
     "--json"],
    ["all", "--site", "Москва", "--coolant", "150", "--diameter", "108", "--season",
     "heating-season", "--hours", "over-5000"],
    ["all", "--air", "5", "--coolant", "150", "--diameter", "108", "--season", "heating-season"],
    ["5", "--season", "heating-season", "--heating-hours", "6000"],
    ["1", "--heating-hours", "0"],
]


def run(args, name, stdin=None):
    done = subprocess.run([TOOL] + args, env=ENV, capture_output=True, input=stdin)
    with open(os.path.join(OUT, "tool", name), "wb") as f:
        # The echoed line names the tree the example lies in: not an output.
        line = " ".join(args).replace(ROOT, "ROOT")
        f.write(b"$ " + line.encode() + b"\n")
        f.write(done.stdout)
        f.write(b"-- stderr\n" + done.stderr)
        f.write(b"-- exit %d\n" % done.returncode)


def pdf_text(path):
    if not os.path.exists(path):
        return "(none)\n"
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                          text=True).stdout


def xlsx_sheets(path):
    text = []
    with zipfile.ZipFile(path) as z:
        for name in sorted(z.namelist()):
            if name.startswith("docProps/"):
                continue
            xml = z.read(name).decode("utf-8")
            text.append("== " + name + "\n" + re.sub(r"<dcterms:[^>]*>[^<]*</dcterms:[^>]*>", "", xml))
    return "\n".join(text)


def odt_content(path):
    """The text of content.xml without its automatic styles, whose names and
    order Qt's writer draws from a hash."""
    with zipfile.ZipFile(path) as z:
        xml = z.read("content.xml").decode("utf-8")
    xml = re.sub(r"<office:automatic-styles>.*?</office:automatic-styles>", "", xml, flags=re.S)
    return re.sub(r' [a-z]+:style-name="[^"]*"', "", xml)


def write(name, text):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(text)


def tool_cases():
    os.makedirs(os.path.join(OUT, "tool"), exist_ok=True)
    for i, case in enumerate(CASES):
        run(case, "%03d.txt" % i)
        if case and case[0] in ("1", "2", "3", "4", "5", "all", "norm-flux") and "--help" not in case:
            run(case + ["--json"], "%03d.json.txt" % i)
    for name in sorted(os.listdir(os.path.join(ROOT, "tests", "cli", "data"))):
        path = os.path.join(ROOT, "tests", "cli", "data", name)
        extra = ["--separator", "tab"] if "tab" in name else []
        run(["--batch", path] + extra, "batch-" + name + ".txt")
        run(["--batch", path, "--json"] + extra, "batch-" + name + ".jsonl.txt")


def files():
    work = os.path.join(tempfile.gettempdir(), "rezadiv-snapshot")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    if True:
        def at(name):
            return os.path.join(work, name)
        run(["--project", EXAMPLE, "--xlsx", at("l.xlsx"), "--csv", at("l.csv"),
             "--report", at("l.pdf"), "--protocol", at("p.pdf")], "project.txt")
        run(["--project", EXAMPLE, "--json", "--protocol", at("p.odt")], "project.json.txt")
        write("project.csv", open(at("l.csv"), encoding="utf-8", errors="replace").read())
        write("project.xlsx.txt", xlsx_sheets(at("l.xlsx")))
        write("project-list.pdf.txt", pdf_text(at("l.pdf")))
        write("project-protocol.pdf.txt", pdf_text(at("p.pdf")))
        write("project-protocol.odt.xml", odt_content(at("p.odt")))
        run(["--project", OTHER_CRITERIA, "--json", "--csv", at("o.csv"), "--report", at("o.pdf")],
            "project-other-criteria.json.txt")
        write("project-other-criteria.csv",
              open(at("o.csv"), encoding="utf-8", errors="replace").read())
        write("project-other-criteria-list.pdf.txt", pdf_text(at("o.pdf")))
        # An object's name longer than a line of the printed list.
        with open(EXAMPLE, encoding="utf-8") as f:
            long_named = json.load(f)
        long_named["object"] = (
            "Котельная № 2, тепловые сети микрорайона «Северный», участок от тепловой "
            "камеры ТК-14 до ТК-27 по улице Строителей, подземная прокладка в непроходных "
            "каналах и надземная на низких опорах вдоль ограды")
        with open(at("long.json"), "w", encoding="utf-8") as f:
            json.dump(long_named, f, ensure_ascii=False)
        run(["--project", at("long.json"), "--report", at("long.pdf")], "project-long-name.txt")
        write("project-long-name-list.pdf.txt", pdf_text(at("long.pdf")))
        for i, case in enumerate(CASES[:5] + [CASES[7], CASES[17], CASES[21], CASES[24], CASES[25]]):
            run(case + ["--report", at("r%d.pdf" % i)], "report-%d.txt" % i)
            write("report-%d.pdf.txt" % i, pdf_text(at("r%d.pdf" % i)))
        for i, case in enumerate([CASES[0], CASES[29], CASES[31], CASES[24], CASES[13]]):
            run(case + ["--protocol", at("q%d.pdf" % i)], "protocol-%d.txt" % i)
            write("protocol-%d.pdf.txt" % i, pdf_text(at("q%d.pdf" % i)))
            run(case + ["--protocol", at("q%d.odt" % i)], "protocol-%d.odt.txt" % i)
            if os.path.exists(at("q%d.odt" % i)):
                write("protocol-%d.odt.xml" % i, odt_content(at("q%d.odt" % i)))
        for i, case in enumerate(CASES[-3:-1]):
            run(case + ["--report", at("rr%d.pdf" % i), "--protocol", at("rq%d.pdf" % i)],
                "region-%d.txt" % i)
            write("report-region-%d.pdf.txt" % i, pdf_text(at("rr%d.pdf" % i)))
            write("protocol-region-%d.pdf.txt" % i, pdf_text(at("rq%d.pdf" % i)))


def web_request(case):
    """The tool's command line as a request of the page."""
    names = {"1": 1, "2": 2, "3": 3, "4": 4, "5": 5, "norm-flux": 1, "all": "all"}
    if not case or case[0] not in names or "--help" in case:
        return None
    request = {"type": names[case[0]], "values": {}, "options": {}}
    args = case[1:]
    for key, value in zip(args[::2], args[1::2]):
        key = key[2:]
        if key == "site":
            request["site"] = value
        elif key in ("location", "cover", "hours", "region", "season", "service-zone"):
            request["options"][key] = value
        else:
            request["values"][key] = value
    return request


def page():
    html = os.path.join(BUILD, "web", "web", "rezadiv.html")
    if not os.path.exists(html):
        return
    sys.path.insert(0, os.path.join(ROOT, "web", "tests"))
    from headless import start_browser
    driver = start_browser(tempfile.mkdtemp(prefix="rezadiv-snapshot-"))
    try:
        driver.get("file://" + html)
        while driver.execute_script("return document.documentElement.dataset.engine") != "ready":
            time.sleep(0.05)
        requests = [r for r in (web_request(c) for c in CASES) if r]
        example = open(EXAMPLE, encoding="utf-8").read()
        answers = driver.execute_async_script("""
            const [requests, example, done] = arguments;
            RezadivEngine().then((m) => {
              const call = (name, texts, numbers) => {
                const ps = texts.map((t) => { const n = m.lengthBytesUTF8(t) + 1;
                  const p = m._malloc(n); m.stringToUTF8(t, p, n); return p; });
                const a = m.UTF8ToString(m["_" + name](...ps, ...(numbers || [])));
                ps.forEach((p) => m._free(p));
                return a;
              };
              const out = [];
              for (const r of requests) {
                const t = JSON.stringify(r);
                out.push(t, call("rezadiv_calculate", [t], [0]),
                         call("rezadiv_calculate", [t], [1]), call("rezadiv_calculate", [t], [2]));
              }
              out.push(call("rezadiv_facts", []), call("rezadiv_stations", ["Мос"]),
                       call("rezadiv_stations", [""]));
              const list = [{op: "new"}, {op: "open", text: example}, {op: "view"},
                {op: "edit", row: 0, column: 3, text: "95"}, {op: "insert", row: 1},
                {op: "add", request: requests[7]}, {op: "remove", row: 2},
                {op: "header", object: "Объект", designer: "И", checker: "П"},
                {op: "save"}, {op: "csv"}, {op: "results"}, {op: "bogus"},
                {op: "insert", row: 1, length: "7,5"}, {op: "undo"}, {op: "redo"},
                {op: "duplicate", rows: [0, 2]}, {op: "move", row: 0, step: 1},
                {op: "paste", row: 0, columns: [1, 2], text: "А1\\tПервая\\r\\n"},
                {op: "rows", from: 0, count: 2}, {op: "copy", rows: [0], columns: [1, 3]}];
              for (const c of list) { out.push(JSON.stringify(c), call("rezadiv_list", [JSON.stringify(c)])); }
              // The title block's fields in the list's header and the block of its documents.
              if (m._rezadiv_title_fields) {
                out.push(call("rezadiv_title_fields", []));
                const titles = [{op: "open", text: example},
                  {op: "title", key: "norm_control_date", text: "15.01.2027"},
                  {op: "title", key: "designer_date", text: "31.02.2027"},
                  {op: "title", key: "stage", text: "Э"}, {op: "title", key: "site", text: "x"}];
                for (const c of titles) { out.push(JSON.stringify(c), call("rezadiv_list", [JSON.stringify(c)])); }
                const project = JSON.parse(call("rezadiv_list", [JSON.stringify({op: "save"})])).text;
                const documentOf = JSON.stringify({date: [2027, 1, 4], project: project});
                out.push(JSON.stringify(JSON.parse(call("rezadiv_protocol", [documentOf])).titleBlock),
                         JSON.stringify(JSON.parse(call("rezadiv_printed_list", [documentOf])).titleBlock));
              }
              // The screen's air box at a site and its printed calculation.
              const sheets = [
                {type: 4, values: {diameter: "108", wall: "5,0", water: "20", "no-flow-hours": "20"}, site: 282},
                {type: 1, values: {diameter: "57", coolant: "150"}, options: {location: "indoors"}, site: 282},
                {type: 5, site: 282}, {type: 1, values: {air: "двадцать"}}, {type: "all", site: 282}];
              for (const r of sheets) {
                const t = JSON.stringify(r);
                out.push(t, call("rezadiv_site_air", [t], [0, 0]), call("rezadiv_site_air", [t], [0, 1]),
                         call("rezadiv_site_air", [t, "\u221223"], [0]), call("rezadiv_site_air", [t, "-30"], [0]),
                         call("rezadiv_report", [t], [2027, 1, 4]));
              }
              done(out);
            });
        """, requests, example)
        write("page.txt", "\n".join(answers) + "\n")
    finally:
        driver.quit()


def pictures():
    shots = os.path.join(BUILD, "tools", "rezadiv_screenshots")
    subprocess.run(["cmake", "--build", BUILD, "--target", "rezadiv_screenshots"],
                   capture_output=True)
    if not os.path.exists(shots):
        return
    folder = os.path.join(OUT, "pictures")
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", shots, folder, EXAMPLE],
                   env=dict(ENV, QT_QPA_PLATFORM="offscreen"), capture_output=True)
    for name in os.listdir(folder):
        if name.endswith(".pdf"):
            write(os.path.join("pictures", name + ".txt"), pdf_text(os.path.join(folder, name)))
            os.remove(os.path.join(folder, name))


os.makedirs(OUT, exist_ok=True)
tool_cases()
files()
page()
pictures()
