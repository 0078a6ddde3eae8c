#!/usr/bin/python3
"""The browser page driven in headless Chromium: its figures against the
tool's, its pipe list, its files and its refusals, and that it sends nothing.

Usage: page_test.py PAGE.html REZADIV_CALC EXAMPLE.json DATA_DIR
"""
import json
import os
import subprocess
import sys
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_case import DATA, EXAMPLE, PAGE, TOOL, PageCase, tool, tool_arguments


class PageTest(PageCase):
    # ---- the calculation screen ----

    def test_channel_start_example(self):
        self.choose_calculation("канальная прокладка")
        self.assertEqual(self.result_texts(), [
            "Ширина канала недостаточна",
            "Толщина тепловой изоляции = 29,7 мм",
            "Цилиндр 108×30 мм: потери в норме, в канал не входит",
            "q1 + q2 = 38,8 Вт/м (норма 39,0), канал узок",
        ])
        self.assertEqual(self.find("#result .result-line").text, "Толщина тепловой изоляции = 29,7 мм")

    def test_typed_values_with_comma_or_point_and_picked_lists(self):
        self.choose_calculation("против замерзания")
        self.type_into(self.find("#input-air"), "-20")
        self.type_into(self.find("#input-diameter"), "159")
        self.type_into(self.find("#input-wall"), "4,5")
        self.type_into(self.find("#input-no-flow-hours"), "12.0")
        self.find("#calculate").click()
        expected = tool("4", "--air", "-20", "--diameter", "159", "--wall", "4,5",
                        "--no-flow-hours", "12.0").decode().splitlines()
        self.assertEqual(self.result_texts(), expected)

    def test_options_are_radio_buttons_and_each_type_keeps_its_inputs(self):
        self.type_into(self.find("#input-coolant"), "150")
        self.driver.find_element(By.XPATH, "//label[normalize-space(.)='свыше 5000']").click()
        self.driver.find_element(By.XPATH, "//label[normalize-space(.)='Урал']").click()
        expected = tool("1", "--coolant", "150", "--hours", "over-5000", "--region", "1").decode()
        self.assertEqual(self.result_texts(), expected.splitlines())
        self.choose_calculation("против конденсации")
        # Type 2 is always calculated indoors.
        self.assertFalse(self.driver.find_element(
            By.XPATH, "//label[normalize-space(.)='на открытом воздухе']/input").is_enabled())
        self.choose_calculation("по нормам теплового потока")
        self.assertEqual(self.find("#input-coolant").get_attribute("value"), "150")
        self.assertEqual(self.result_texts(), expected.splitlines())

    def test_a_calculation_by_keyboard_alone(self):
        first = self.driver.find_element(By.CSS_SELECTOR, "#calculations input")
        first.send_keys(Keys.SPACE)
        for _ in range(4):  # the arrows walk the types, as in any group of radio buttons
            self.driver.switch_to.active_element.send_keys(Keys.ARROW_DOWN)
        self.assertEqual(self.find("#calc-heading").text,
                         "Расчет толщины изоляции трубопроводов тепловых сетей двухтрубной канальной прокладки")
        # The site search, then the first input of the screen.
        self.driver.switch_to.active_element.send_keys(Keys.TAB, Keys.TAB)
        box = self.driver.switch_to.active_element
        self.assertEqual(box.get_attribute("id"), "input-ground")
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys("10", Keys.ENTER)
        self.assertEqual(self.find("#result .result-line").text,
                         tool("5", "--ground", "10").decode().splitlines()[1])

    def test_a_bad_number_gets_the_lists_refusal(self):
        self.type_into(self.find("#input-air"), "20 градусов")
        self.find("#calculate").click()
        refusal = self.find("#refusal")
        self.assertTrue(refusal.is_displayed())
        self.assertEqual(refusal.text, "Температура воздуха: нужно число")
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, ".result-line"), [])
        self.type_into(self.find("#input-air"), "20,5")
        self.assertFalse(refusal.is_displayed())
        self.assertEqual(self.find("#result .result-line").text, "Толщина тепловой изоляции = 64,6 мм")

    def test_all_criteria_as_the_tool(self):
        self.choose_calculation("по всем критериям")
        self.type_into(self.find("#input-air"), "-25")
        self.type_into(self.find("#input-coolant"), "5")
        self.type_into(self.find("#input-diameter"), "57")
        self.type_into(self.find("#input-no-flow-hours"), "8")
        expected = tool("all", "--air", "-25", "--coolant", "5", "--diameter", "57",
                        "--no-flow-hours", "8").decode()
        self.assertEqual(self.result_texts(), expected.splitlines())
        self.assertIn("Определяющий критерий: против замерзания", self.result_texts())

    # ---- the contract for scripts ----

    def test_requests_give_the_tools_json(self):
        requests = [
            {"type": 5},
            {"type": 1, "values": {"air": 5, "coolant": 150}, "options": {"hours": "over-5000", "region": "Урал"}},
            {"type": 1, "values": {"air": "5,5", "coolant": "150.25"}, "options": {"location": "indoors", "cover": "metal"}},
            {"type": 2, "values": {"air": 20, "humidity": 60, "coolant": 5}},
            {"type": 3, "values": {"coolant": 150, "surface": 45}, "options": {"location": "indoors"}},
            {"type": 4, "values": {"air": -20, "diameter": 159, "wall": 4.5, "no-flow-hours": 12}},
            {"type": 5, "values": {"diameter": 219, "height": "0,8", "width": 1.2, "supply": 90, "return": 50}},
            {"type": 5, "values": {"ground-conductivity": "0,5", "depth": 5}},
            {"type": 1, "values": {"air": 0.1, "coolant": 100.3}, "options": {"region": 5}},
            {"type": "all", "values": {"air": -25, "coolant": 5, "diameter": 57, "no-flow-hours": 8}},
            {"type": "all", "values": {"air": -5, "coolant": 130, "diameter": 159},
             "options": {"location": "outdoors", "cover": "metal", "hours": "over-5000"}},
        ]
        for request in requests:
            with self.subTest(request=request):
                page = self.driver.execute_script(
                    "return window.rezadiv.calculateJson(arguments[0])", request)
                self.assertEqual(page, tool(*tool_arguments(request)).decode().rstrip("\n"))
        parsed = self.driver.execute_script("return window.rezadiv.calculate({type: 5, site: null})")
        self.assertEqual(parsed["result_line"], "Толщина тепловой изоляции = 29,7 мм")
        self.assertEqual(parsed["cylinder"], {"inner_diameter_mm": 108, "thickness_mm": 30})

    def test_site_is_found_by_name_and_named_in_the_answer(self):
        search = self.find("#site-search")
        search.send_keys("МАЙКОП")
        found = self.driver.find_elements(By.CSS_SELECTOR, "#site-results button")
        self.assertEqual([b.text for b in found], ["Майкоп (Адыгея)"])
        found[0].click()
        self.assertEqual(self.find("#site-chosen").text,
                         "Майкоп (Адыгея): наиболее холодная пятидневка −15 °C (0,92), −17 °C (0,98); "
                         "период со средней температурой до 8 °C: 143 сут, 2,7 °C; "
                         "наиболее теплый месяц, средняя максимальная 30,5 °C; год 11,6 °C")
        # Outdoors the air box takes the norms' figure of the site, as the window's does.
        expected = tool("1", "--site", "1").decode().splitlines()
        self.assertEqual(self.result_texts(), expected)
        # An air typed into its box wins over the site's figure, as in the tool.
        self.type_into(self.find("#input-air"), "20")
        expected = tool("1", "--air", "20", "--site", "1").decode().splitlines()
        self.assertEqual(self.result_texts(), expected)
        page = self.driver.execute_script("return window.rezadiv.calculateJson({type: 1, site: 1})")
        self.assertEqual(page, tool("1", "--site", "1", "--json").decode().rstrip("\n"))
        # The channel takes no air from a site: the page keeps it for the others.
        page = self.driver.execute_script("return window.rezadiv.calculateJson({type: 5, site: 1})")
        self.assertEqual(page, tool("5", "--json").decode().rstrip("\n"))

    def test_a_site_proposes_its_subjects_region(self):
        search = self.find("#site-search")
        search.send_keys("Туруханск")
        self.driver.find_elements(By.CSS_SELECTOR, "#site-results button")[0].click()
        checked = self.find("input[name='option-region']:checked")
        self.assertEqual(checked.get_attribute("value"), "3")
        group = checked.find_element(By.XPATH, "ancestor::fieldset")
        self.assertEqual(group.get_attribute("title"),
                         "Район по субъекту пункта строительства (Красноярский).\n"
                         "Районы Крайнего Севера и приравненные к ним местности по субъекту "
                         "не определить: их выбирает проектировщик.")
        expected = tool("1", "--site", "Туруханск").decode().splitlines()
        self.assertEqual(self.result_texts(), expected)
        self.assertNotEqual(expected, tool("1", "--site", "Туруханск", "--region", "0").decode().splitlines())
        # The regions of the Far North are the designer's to choose.
        self.find("input[name='option-region'][value='5']").click()
        expected = tool("1", "--site", "Туруханск", "--region", "5").decode().splitlines()
        self.assertEqual(self.result_texts(), expected)
        self.assertTrue(group.get_attribute("title").startswith("Район выбран проектировщиком"))

    def test_a_request_the_page_refuses_names_the_input_as_the_list_does(self):
        cases = [
            ({"type": 2, "options": {"region": 1}},
             "Район: расчет «против конденсации» не использует эту величину"),
            ({"type": 1, "values": {"air": "abc"}}, "Температура воздуха: нужно число"),
            ({"type": 1, "values": {"air": True}}, "Температура воздуха: нужно число"),
            ({"type": 1, "values": {"coolant": -300}},
             "Температура теплоносителя: ниже абсолютного нуля (-273,15 °C)"),
            ({"type": 1, "options": {"location": "inside"}},
             "Расположение: нужно «в помещении» или «на открытом воздухе»"),
            ({"type": 2, "options": {"location": "outdoors"}},
             "Расположение: этот расчет всегда ведется в помещении"),
            ({"type": 1, "options": {"region": 6}}, "Район: нужен район из списка или число от 0 до 5"),
            ({"type": 1, "values": {"region": 1}, "options": {"region": 2}}, "Район: задано дважды"),
            ({"type": 1, "values": {"bogus": 1}}, "Неизвестная величина «bogus»"),
            ({"type": 7}, "Расчет: нужен расчет из списка"),
            ({"values": {}}, "Расчет: не задан"),
            ({"type": 5, "site": 552}, "Пункт строительства: нужен номер метеостанции из списка"),
            ({"type": 1, "extra": 1}, "Запрос: неизвестное поле «extra»"),
            ({"type": 1, "values": [20]}, "Запрос: в поле «values» нужен объект величин по именам"),
            ({"type": "all", "values": {"coolant": 5}},
             "Расчет «по всем критериям» не задан полностью: нужны «Диаметр трубы» и "
             "«Температура воздуха» или пункт строительства"),
            ({"type": "all", "values": {"coolant": 5, "diameter": 57}, "options": {"location": "indoors"}},
             "Расчет «по всем критериям» не задан полностью: нужны «Температура воздуха» в помещении "
             "(пункт строительства дает только наружный воздух)"),
        ]
        for request, error in cases:
            with self.subTest(request=request):
                answer = self.driver.execute_script("return window.rezadiv.calculate(arguments[0])", request)
                self.assertEqual(answer, {"error": error})
        # Not a JSON object at all.
        self.assertEqual(json.loads(self.driver.execute_script("return window.rezadiv.calculateJson('[1]')")),
                         {"error": "Запрос: нужен объект JSON"})

    # ---- the pipe list ----

    def test_project_opens_edits_saves_and_reopens(self):
        self.open_list_file(EXAMPLE)
        self.assertEqual(self.find("#list-object").get_attribute("value"),
                         "Котельная № 2. Тепловые сети и внутренние трубопроводы")
        # Every row's results and the totals as the tool computes them.
        results = self.driver.execute_script("return window.rezadiv.list.results()")
        self.assertEqual(results, tool("--project", EXAMPLE, "--json").decode())

        # Saved unchanged: the bytes the desktop program writes for this project.
        self.find("#list-save").click()
        with open(os.path.join(DATA, "kotelnaya-saved.json"), "rb") as f:
            self.assertEqual(self.downloaded("kotelnaya.json"), f.read())

        length = self.list_cell(0, "Длина, м").find_element(By.CSS_SELECTOR, "input")
        self.type_into(length, "15,5")
        self.assertEqual(self.find("#list-status").text, "")
        self.find("#list-add").click()
        self.answer_length("3")
        rows = self.driver.find_elements(By.CSS_SELECTOR, "#list-table tbody tr")
        self.assertEqual(len(rows), 9)
        self.find("#list-delete").click()
        self.find("#list-save").click()
        saved = self.downloaded("kotelnaya.json")
        self.assertIn(b'"length_m": 15.5', saved)

        path = os.path.join(self.work, "edited.json")
        with open(path, "wb") as f:
            f.write(saved)
        self.driver.refresh()
        self.setUp()
        self.open_list_file(path)
        self.assertEqual(self.list_cell(0, "Длина, м").find_element(By.CSS_SELECTOR, "input")
                         .get_attribute("value"), "15,5")
        self.assertEqual(self.driver.execute_script("return window.rezadiv.list.save()").encode(), saved)
        self.assertEqual(self.driver.execute_script("return window.rezadiv.list.results()"),
                         tool("--project", path, "--json").decode())

    def test_a_project_at_a_site_keeps_it_through_an_edit_of_the_header(self):
        path = os.path.join(self.work, "site.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump({"format": "rezadiv-project", "version": 2, "object": "Сеть",
                       "site": 282, "pipes": [{"mark": "Т1", "length_m": 100, "calculation": "all",
                                               "values": {"diameter": 219, "coolant": 90}}]},
                      f, ensure_ascii=False)
        self.open_list_file(path)
        self.type_into(self.find("#list-object"), "Тепловая сеть")
        saved = self.driver.execute_script("return window.rezadiv.list.save()")
        self.assertIn('"object": "Тепловая сеть"', saved)
        self.assertIn('"site": 282,', saved)
        # The printed list is laid out as it is printed, its site in the band of every sheet.
        self.assertIn("Пункт строительства: Москва (Московская), СП 131.13330.2025",
                      json.dumps(self.driver.execute_script("return window.rezadiv.docs.printedList()"),
                                 ensure_ascii=False))
        self.assertEqual(self.driver.execute_script("return window.rezadiv.list.results()"),
                         tool("--project", path, "--json").decode())

    def test_csv_download_is_excels_dialect(self):
        self.open_list_file(EXAMPLE)
        self.find("#list-csv").click()
        csv = self.downloaded("kotelnaya.csv")
        self.assertTrue(csv.startswith(b"\xef\xbb\xbf"))
        self.assertIn(b"\r\n", csv)
        lines = csv[3:].decode().split("\r\n")
        self.assertEqual(lines[0].split(";")[:5], ["№", "Марка", "Описание", "Длина, м", "Расчет"])
        self.assertEqual(lines[1].split(";")[:5], ["1", "Т1-1", "Подача отопления, эстакада", "48", "по всем критериям"])
        self.assertRegex(csv.decode(), r";\d+,\d;")  # a decimal comma
        exported = os.path.join(self.work, "tool.csv")
        subprocess.run([TOOL, "--project", EXAMPLE, "--csv", exported], capture_output=True, check=True)
        with open(exported, "rb") as f:
            self.assertEqual(csv, f.read())

    def test_a_bad_cell_or_file_gets_the_desktop_refusal(self):
        self.open_list_file(EXAMPLE)
        diameter = self.list_cell(0, "Диаметр трубы, мм").find_element(By.CSS_SELECTOR, "input")
        self.type_into(diameter, "сто")
        self.assertEqual(self.find("#list-status").text, "Диаметр трубы: нужно число")
        self.assertEqual(diameter.get_attribute("value"), "159")

        bad = os.path.join(self.work, "bad.json")
        with open(bad, "w", encoding="utf-8") as f:
            json.dump({"format": "rezadiv-project", "version": 1, "pipes": [
                {"mark": "Т1", "length_m": 1, "calculation": 1, "values": {"air": "двадцать"}}]}, f)
        self.find("#list-open-file").send_keys(bad)
        deadline = time.time() + 10
        while not self.find("#list-status").text.startswith("Ведомость"):
            self.assertLess(time.time(), deadline, "the bad file was not refused")
            time.sleep(0.05)
        self.assertEqual(self.find("#list-status").text,
                         "Ведомость «bad.json» не открыта.\nСтрока 1 (Т1): поле \"values.air\": нужно число")
        # The list that was open stays.
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#list-table tbody tr")), 8)

    def test_screen_calculation_joins_the_list(self):
        self.choose_calculation("канальная прокладка")
        self.find("#add-to-list").click()
        self.answer_length("12")
        self.assertTrue(self.find("#list").is_displayed())
        self.assertEqual(self.list_cell(0, "Расчет").find_element(By.CSS_SELECTOR, "select")
                         .get_attribute("value"), "канальная прокладка")
        self.assertEqual(self.list_cell(0, "Толщина изоляции, мм").text, "29,7")

    # ---- nothing leaves the computer ----

    def test_no_request_leaves_the_page(self):
        self.choose_calculation("канальная прокладка")
        self.open_list_file(EXAMPLE)
        self.find("#list-save").click()
        self.downloaded("kotelnaya.json")
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        self.assertTrue(urls, "the log saw no request at all, not even the page")
        outside = [u for u in urls if not u.startswith(("file://", "data:", "blob:"))]
        self.assertEqual(outside, [])
        self.assertEqual(self.driver.execute_script(
            "return performance.getEntriesByType('resource').length"), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
