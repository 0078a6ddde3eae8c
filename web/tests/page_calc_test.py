#!/usr/bin/python3
"""The page's calculation screen as the desktop's window: the site's air in
the air box, blank and typed inputs, typed diameters, and the printed
calculation (printed to PDF by the browser, read back with pdftotext).

Usage: page_calc_test.py PAGE.html REZADIV_CALC EXAMPLE.json DATA_DIR
"""
import base64
import datetime
import os
import subprocess
import sys
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_case import PageCase, tool

MOSCOW = "Москва (Московская)"
FREEZING = "против замерзания"
NORMS = "по нормам теплового потока"


class PageCalcTest(PageCase):
    # ---- helpers ----

    def choose_site(self, name, shown):
        self.find("#site-search").send_keys(name)
        button = self.driver.find_element(
            By.XPATH, f"//ul[@id='site-results']//button[normalize-space(.)='{shown}']")
        button.click()

    def air(self):
        return self.find("#input-air")

    def clear_box(self, box):
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys(Keys.DELETE, Keys.TAB)

    def printed_text(self):
        """The calculation's print as the browser's PDF of it, in plain text."""
        self.driver.execute_script("document.body.dataset.printing = 'calc'")
        pdf = self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
        path = os.path.join(self.work, "calc.pdf")
        with open(path, "wb") as f:
            f.write(base64.b64decode(pdf["data"]))
        return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                              check=True).stdout.decode()

    # ---- the site in the air box ----

    def test_the_site_fills_each_screens_air_with_its_criterions_figure(self):
        self.choose_site("Москва", MOSCOW)
        self.choose_calculation(FREEZING)
        self.assertEqual(self.air().get_attribute("value"), "-23")
        self.assertEqual(self.air().get_attribute("title"),
                         "−23 °C: Москва, температура наиболее холодной пятидневки "
                         "обеспеченностью 0,92, СП 131.13330.2025")
        self.assertEqual(self.find("#hint-air").text, self.air().get_attribute("title"))
        self.assertEqual(self.find("#result .result-line").text, "Толщина тепловой изоляции = 26,3 мм")
        self.assertIn("Цилиндр 108×30 мм: условие выполняется", self.result_texts())
        self.assertEqual(self.result_texts(), tool("4", "--site", "Москва").decode().splitlines())
        self.choose_calculation(NORMS)
        self.assertEqual(self.air().get_attribute("value"), "5,9")
        self.assertEqual(self.find("#result .result-line").text, "Толщина тепловой изоляции = 69,8 мм")
        # Indoors the site has no say: the box gives back the room's air.
        self.driver.find_element(By.XPATH, "//label[normalize-space(.)='в помещении']").click()
        self.assertEqual(self.air().get_attribute("value"), "20")
        self.assertEqual(self.air().get_attribute("title"), "")
        self.assertFalse(self.find("#hint-air").is_displayed())
        self.assertEqual(self.result_texts(), tool("1", "--air", "20", "--location", "indoors",
                                                   "--site", "Москва").decode().splitlines())

    def test_a_typed_air_wins_and_a_cleared_box_goes_back_to_the_site(self):
        self.choose_site("Москва", MOSCOW)
        self.choose_calculation(FREEZING)
        self.type_into(self.air(), "-30")
        self.assertEqual(self.result_texts(),
                         tool("4", "--air", "-30", "--site", "Москва").decode().splitlines())
        self.assertEqual(self.air().get_attribute("title"),
                         "Задана вручную; по пункту строительства −23 °C: Москва, температура "
                         "наиболее холодной пятидневки обеспеченностью 0,92, СП 131.13330.2025")
        # Another screen and back: the typed air stays.
        self.choose_calculation(NORMS)
        self.choose_calculation(FREEZING)
        self.assertEqual(self.air().get_attribute("value"), "-30")
        self.clear_box(self.air())
        self.assertEqual(self.air().get_attribute("value"), "-23")
        self.assertEqual(self.find("#result .result-line").text, "Толщина тепловой изоляции = 26,3 мм")
        # The figure typed in other words is still the figure, as on the window.
        for same in ("\u221223", "-23,0"):
            with self.subTest(typed=same):
                self.type_into(self.air(), same)
                self.assertEqual(self.air().get_attribute("value"), "-23")
                self.assertFalse(self.air().get_attribute("title").startswith("Задана вручную"))

    def test_by_all_criteria_the_site_gives_each_criterion_its_air(self):
        self.choose_site("Москва", MOSCOW)
        self.choose_calculation("по всем критериям")
        self.type_into(self.find("#input-coolant"), "150")
        self.type_into(self.find("#input-diameter"), "108")
        self.assertEqual(self.result_texts(),
                         tool("all", "--coolant", "150", "--diameter", "108", "--site", "Москва")
                         .decode().splitlines())
        self.assertIn("  температура воздуха 5,9 °C — средняя годовая температура воздуха",
                      [p.get_attribute("textContent") for p in
                       self.driver.find_elements(By.CSS_SELECTOR, "#result p")])

    def test_a_message_shows_once_and_the_site_line_stays(self):
        self.choose_site("Москва", MOSCOW)
        self.choose_calculation("по температуре поверхности")
        messages = [p.get_attribute("textContent") for p in
                    self.driver.find_elements(By.CSS_SELECTOR, "#messages p")]
        self.assertEqual(messages, ["Температура на поверхности ниже температуры среды\n Расчет невозможен"])
        self.assertEqual([p.get_attribute("textContent") for p in
                          self.driver.find_elements(By.CSS_SELECTOR, "#result p")], [
            "Пункт строительства: Москва (Московская), СП 131.13330.2025; температура воздуха "
            "24,8 °C — средняя максимальная температура наиболее теплого месяца",
            "Толщина тепловой изоляции = 0,0 мм",
        ])

    # ---- inputs as the desktop reads them ----

    def test_a_blank_box_is_named_as_missing_and_gives_no_result(self):
        cases = [
            (NORMS, "input-coolant", "не задано: температура теплоносителя"),
            (FREEZING, "input-air", "не задано: температура воздуха"),
            ("по всем критериям", "input-coolant",
             "не задано: температура теплоносителя, диаметр трубы и температура воздуха "
             "или пункт строительства"),
        ]
        for calculation, box, missing in cases:
            with self.subTest(calculation=calculation):
                self.choose_calculation(calculation)
                self.clear_box(self.find("#" + box))
                self.assertEqual(self.find("#refusal").text, missing)
                self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "#result p"), [])
                self.assertEqual(self.printed_text().split(), missing.split())

    def test_the_true_minus_the_page_prints_reads_as_a_minus(self):
        self.choose_calculation(FREEZING)
        self.type_into(self.air(), "\u22125")
        self.assertFalse(self.find("#refusal").is_displayed())
        self.assertEqual(self.result_texts(), tool("4", "--air", "-5").decode().splitlines())

    def test_any_outer_diameter_may_be_typed(self):
        self.type_into(self.find("#input-diameter"), "100")
        self.assertEqual(self.result_texts(), [
            "Для наружного диаметра 100 мм\nнет условного прохода стальной трубы;\n"
            "ближайшие трубы: 89 мм (Ду 80), 102 мм (Ду 80)",
            "Толщина тепловой изоляции = 0,0 мм",
        ])
        self.type_into(self.find("#input-diameter"), "1020")
        self.assertEqual(self.find("#result .result-line").text, "Толщина тепловой изоляции = 107,8 мм")
        self.assertEqual(self.result_texts(), tool("1", "--diameter", "1020").decode().splitlines())
        # The standard pipes are offered beside the box.
        offered = [o.get_attribute("value") for o in
                   self.driver.find_elements(By.CSS_SELECTOR, "#list-input-diameter option")]
        self.assertEqual(len(offered), 25)
        self.assertIn("108", [o.split(" ")[0] for o in offered])

    # ---- the printed calculation ----

    def test_the_print_carries_the_desktop_reports_content(self):
        self.choose_site("Москва", MOSCOW)
        self.choose_calculation(FREEZING)
        text = self.printed_text()
        today = datetime.date.today().strftime("%d.%m.%Y")
        lines = [" ".join(line.split()) for line in text.splitlines() if line.strip()]
        for expected in [
            "Дата: " + today,
            "в соответствии с требованиями СНиП 41-03-2003",
            "Расположение На открытом воздухе",
            "Диаметр трубопровода (мм) 108",
            "Толщина стенки трубы (мм) 5,0",
            "Начальная температура воды (0С) 20",
            "Температура окружающего воздуха (0С) -23",
            "Заданное время прекращения движения воды (час) 20",
            "Расчетная толщина тепловой изоляции (мм) 26,3",
            "Цилиндр 108×30 мм: условие выполняется",
            "до замерзания без движения 22,1 ч (задано 20,0 ч)",
            "Сообщения расчета:",
            "нет",
            "Rezadiv 0.1.0, расчет по СНиП 41-03-2003",
        ]:
            with self.subTest(line=expected):
                self.assertTrue(any(expected in line for line in lines), expected + "\n" + text)
        self.assertIn("Пункт строительства: Москва (Московская), СП 131.13330.2025; "
                      "температура воздуха −23 °C — температура наиболее холодной пятидневки "
                      "обеспеченностью 0,92", " ".join(lines))
        # The figures as typed: the wall with two decimals.
        self.type_into(self.find("#input-wall"), "4,50")
        self.assertIn("Толщина стенки трубы (мм) 4,50",
                      [" ".join(line.split()) for line in self.printed_text().splitlines()])

    def test_after_a_refusal_only_the_refusal_is_printed(self):
        self.type_into(self.air(), "двадцать")
        self.assertEqual(self.printed_text().split(), "Температура воздуха: нужно число".split())

    def test_the_page_says_how_to_leave_out_the_browsers_header(self):
        note = self.find(".print-note").text
        self.assertIn("«Верхние и нижние колонтитулы»", note)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
