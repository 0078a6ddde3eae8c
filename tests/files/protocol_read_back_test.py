#!/usr/bin/env python3
"""The calculation protocol read back as a reviewer's tools read it: the PDF
with pdftotext, the ODT's content.xml with Python's zipfile. Written under
the Russian locale of our users, every figure the tool's --json gives for a
calculation (each step, each pass of an iteration, the thickness, the check
of the cylinder, the air) stands in both as the protocol writes figures:
four significant digits, a thickness to 0,1 mm, a pressure in pascals with
its mm Hg beside, the diameters of the iterations to 0,001 mm, a decimal
comma, a true minus; its symbols with their subscripts read as letters. A
calculation that did not complete never reads as a result.

Usage: protocol_read_back_test.py REZADIV_CALC EXAMPLE_PROJECT.json
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile
from xml.etree import ElementTree

TOOL = ""
PROJECT = ""
RUSSIAN = dict(os.environ, LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8", LANGUAGE="ru")

# One calculation of each kind, named as the tool takes them.
CALCULATIONS = {
    "norm-flux": ["norm-flux", "--air", "5", "--diameter", "108", "--coolant", "150"],
    "condensation": ["condensation", "--air", "25", "--humidity", "80", "--coolant", "-10",
                     "--diameter", "57"],
    "surface-temp": ["surface-temp", "--air", "20", "--coolant", "150", "--surface", "45",
                     "--location", "indoors"],
    "freezing": ["freezing", "--air", "-20", "--no-flow-hours", "10"],
    "channel": ["channel"],
    "all-at-a-site": ["all", "--coolant", "95", "--diameter", "89", "--site", "Москва",
                      "--no-flow-hours", "6"],
}


PASCALS_PER_MM_HG = 101325 / 760
MM_HG = "мм рт. ст."
# The terms that are pressures: the saturation's and the vapour's.
PRESSURES = ("E", "e")


def written(text):
    """A figure of Python's as the protocol writes it."""
    if text.startswith("-") and not text.strip("-0."):
        text = text[1:]
    return text.replace(".", ",").replace("-", "−")


def figure(value, digits=4):
    """A figure as the protocol writes it, worked out here on its own."""
    if not math.isfinite(value):
        return "—"
    if abs(value) < 1e-12:
        return "0"
    decimals = min(max(digits - 1 - math.floor(math.log10(abs(value))), 0), 15)
    text = f"{value:.{decimals}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return written(text)


def fixed(value, decimals):
    return written(f"{value:.{decimals}f}")


def millimetres(metres):
    """A thickness as the protocol writes it, to 0,1 mm."""
    return fixed(metres * 1000, 1) + "мм"


def plain(text):
    """A text without its marks of subscripts and superscripts, as it reads."""
    return re.sub(r"[_^]\{([^{}]*)\}", r"\1", text)


def term_figure(value, unit):
    """A term's figure as a formula takes it: a pressure in pascals."""
    return figure(value * PASCALS_PER_MM_HG) if unit == MM_HG else figure(value)


def quantity(value, symbol, unit):
    """A step's result with its unit."""
    if symbol == "δ":
        return millimetres(value)
    if unit == MM_HG:
        return figure(value * PASCALS_PER_MM_HG) + "Па(" + figure(value) + unit + ")"
    return figure(value) + unit


# The digits of the columns of each iteration, known by its second column:
# a diameter to 0,001 mm, a bound of the halving to 1e-9 m, a residual to
# three significant digits.
def diameter(v):
    return fixed(v, 6)


def bound(v):
    return fixed(v, 9)


def residual(v):
    return figure(v, 3)


COLUMNS = {
    "D′ = exp(a − b / D), м": [diameter, diameter, residual],
    "D_{мин}, м": [bound, bound, residual],
    "t_{к}, °C": [figure] * 5 + [diameter, figure, residual],
}


def squeezed(text):
    """Without white space: a line broken anywhere still matches."""
    return re.sub(r"\s+", "", text)


def pdf_text(path, object_name=""):
    """The PDF's words, each sheet without its header and its foot."""
    raw = subprocess.run(["pdftotext", "-layout", path, "-"], check=True, capture_output=True,
                         text=True).stdout
    pages = [p for p in raw.split("\f") if p.strip()]
    kept = []
    for page in pages:
        lines = [line for line in page.splitlines() if line.strip()]
        # The header names the object and the date; the foot, the sheet.
        header = re.escape(object_name) + r"\s*\d\d\.\d\d\.\d{4}"
        if lines and re.fullmatch(header, lines[0].strip()):
            lines.pop(0)
        kept.extend(line for line in lines if not re.fullmatch(r"\s*Лист \d+ из \d+", line))
    return squeezed(" ".join(kept)), len(pages)


def odt_text(path):
    """The ODT's body text, and its styles as written."""
    with zipfile.ZipFile(path) as odt:
        names = odt.namelist()
        first = odt.infolist()[0]
        assert names[0] == "mimetype" and first.compress_type == zipfile.ZIP_STORED, names
        assert odt.read("mimetype") == b"application/vnd.oasis.opendocument.text"
        content = ElementTree.fromstring(odt.read("content.xml"))
        styles = odt.read("styles.xml").decode("utf-8")
    return squeezed("".join(content.itertext())), styles


def run(args, folder, name, suffix):
    path = os.path.join(folder, name + suffix)
    done = subprocess.run([TOOL, *args, "--json", "--protocol", path], env=RUSSIAN,
                          capture_output=True, text=True)
    return done, path


def steps_of(answer):
    """Every run of a method the answer holds with its steps."""
    if answer.get("type") == "all":
        return [c for c in answer["criteria"] if c.get("applies") and "steps" in c]
    return [answer]


def expected_figures(answer):
    """The texts the protocol must hold for the answer's figures."""
    texts = []
    for calculation in steps_of(answer):
        for step in calculation["steps"]:
            if "iteration" in step:
                iteration = step["iteration"]
                columns = COLUMNS[iteration["columns"][1]]
                for row in iteration["passes"]:
                    texts.append(str(int(row[0])) +
                                 "".join(f(v) for f, v in zip(columns, row[1:])))
                continue
            symbol = plain(step["symbol"])
            result = quantity(step["value"], step["symbol"], step["unit"])
            if step["formula"]:
                # The formula with its figures put in ends in the result.
                texts.append(step["caption"] + ":" + symbol + "=")
                texts.append("=" + result)
            else:
                texts.append(symbol + "=" + result)
            for term, value in step["terms"].items():
                texts.append(term_figure(value, MM_HG if term in PRESSURES else ""))
        if calculation.get("air_c") is not None:
            texts.append("te=" + figure(calculation["air_c"]) + "°C")
        if calculation.get("thickness_m", 0) > 0 and not calculation.get("messages_stop"):
            texts.append("δ=" + millimetres(calculation["thickness_m"]))
    check = answer.get("check")
    if check:
        for key, value in check.items():
            if isinstance(value, float):
                texts.append(figure(value))
    if answer.get("cylinder"):
        c = answer["cylinder"]
        texts.append(f"Принятцилиндр{c['inner_diameter_mm']}×{c['thickness_mm']}мм")
    return [squeezed(t) for t in texts]


class CalculationProtocolTest(unittest.TestCase):
    def test_every_figure_of_the_json_stands_in_the_pdf_and_the_odt(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, args in CALCULATIONS.items():
                with self.subTest(calculation=name):
                    done, pdf = run(args, folder, name, ".pdf")
                    self.assertIn(done.returncode, (0, 1), done.stderr)
                    answer = json.loads(done.stdout)
                    text, pages = pdf_text(pdf)
                    self.assertGreaterEqual(pages, 1)
                    self.assertIn(squeezed("Расчет толщины тепловой изоляции трубопроводов"), text)
                    done, odt = run(args, folder, name, ".odt")
                    self.assertIn(done.returncode, (0, 1), done.stderr)
                    odt_body, styles = odt_text(odt)
                    self.assertIn("text:page-number", styles)
                    self.assertIn("text:page-count", styles)
                    for expected in expected_figures(answer):
                        self.assertIn(expected, text, f"{name}: PDF lacks {expected}")
                        self.assertIn(expected, odt_body, f"{name}: ODT lacks {expected}")

    def test_an_incomplete_calculation_never_reads_as_a_result(self):
        # No norm is tabled for a pipe of 100 mm: the norms stop, and so does all.
        with tempfile.TemporaryDirectory() as folder:
            args = ["all", "--coolant", "130", "--diameter", "100", "--air", "5"]
            done, pdf = run(args, folder, "incomplete", ".pdf")
            self.assertEqual(done.returncode, 1, done.stderr)
            self.assertIsNone(json.loads(done.stdout)["governing"])
            text, _ = pdf_text(pdf)
            self.assertIn(squeezed("Расчет не завершен: по нормам теплового потока"), text)
            self.assertIn(squeezed("Толщина изоляции не определена, цилиндр не подбирается"), text)
            for result in ("Определяющий критерий:", "Принят цилиндр", "Толщина изоляции δ ="):
                self.assertNotIn(squeezed(result), text)

    def test_a_refused_calculation_writes_no_protocol(self):
        with tempfile.TemporaryDirectory() as folder:
            done, pdf = run(["norm-flux", "--air", "-300"], folder, "refused", ".pdf")
            self.assertEqual(done.returncode, 2)
            self.assertFalse(os.path.exists(pdf))


class ProjectProtocolTest(unittest.TestCase):
    def test_the_table_of_pipes_holds_each_row_of_the_json(self):
        with tempfile.TemporaryDirectory() as folder:
            pdf = os.path.join(folder, "object.pdf")
            done = subprocess.run([TOOL, "--project", PROJECT, "--json", "--protocol", pdf],
                                  env=RUSSIAN, capture_output=True, text=True)
            self.assertIn(done.returncode, (0, 1), done.stderr)
            lines = [json.loads(line) for line in done.stdout.splitlines()]
            rows = [line for line in lines if "row" in line]
            with open(PROJECT, encoding="utf-8") as file:
                object_name = json.load(file)["object"]
            text, pages = pdf_text(pdf, object_name)
            self.assertGreater(pages, len(rows) // 2)
            summary = text[text.index(squeezed("4. Сводная таблица трубопроводов")):]
            for row in rows:
                with self.subTest(mark=row["mark"]):
                    # The mark, its governing criterion in words, then the figures.
                    cells = ""
                    if row.get("cylinder"):
                        c = row["cylinder"]
                        cells += fixed(row["thickness_m"] * 1000, 1)
                        cells += f"{c['inner_diameter_mm']}×{c['thickness_mm']}"
                        cells += str(row["cylinders"]) + figure(row["volume_m3"])
                    pattern = re.escape(row["mark"]) + r"[^\d—]*" + re.escape(squeezed(cells))
                    self.assertRegex(summary, pattern)
            # Each pipe's annual heat loss in the table of losses, the object's below it.
            losses = text[text.index(squeezed("6. Годовые теплопотери")):]
            for row in rows:
                with self.subTest(loss=row["mark"]):
                    if row["annual_heat_loss_mwh"] is not None:
                        self.assertRegex(losses, re.escape(row["mark"]) + r"[\d,]+" +
                                         re.escape(figure(row["annual_heat_loss_mwh"])))
            totals = lines[-1]
            self.assertIn(squeezed("Итого по объекту: " + figure(totals["annual_heat_loss_mwh"]) +
                                   " МВт·ч в год = " + figure(totals["annual_heat_loss_gcal"]) +
                                   " Гкал в год"), losses)


if __name__ == "__main__":
    TOOL, PROJECT = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
