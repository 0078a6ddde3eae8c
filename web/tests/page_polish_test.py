#!/usr/bin/python3
"""The page as one product: one site for the calculation screen and the list
(and after a reload), the supports and the season on the screens of types 1
and 5, the air box by all criteria at a site, the list's toolbar on one line
with its file commands under "Файл", and the list's status line.

Usage: page_polish_test.py PAGE.html REZADIV_CALC EXAMPLE.json DATA_DIR
"""
import sys
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_case import EXAMPLE, PageCase, tool

THICKNESS = "Толщина изоляции, мм"


class PagePolishTest(PageCase):
    # ---- helpers ----

    def choose_screen_site(self, name, shown):
        self.find("#site-search").send_keys(name)
        self.driver.find_element(
            By.XPATH, f"//ul[@id='site-results']//button[normalize-space(.)='{shown}']").click()

    def choose_list_site(self, name, answer="ok"):
        self.find("#list-site-choose").click()
        search = self.find("#site-dialog input")
        search.send_keys(Keys.CONTROL, "a")
        search.send_keys(name)
        if name:
            self.find("#site-dialog .site-results button").click()
        self.find(f"#site-dialog button[value={answer}]").click()

    def choose_option(self, caption):
        self.driver.find_element(By.XPATH, f"//fieldset[contains(@class,'option')]//label[normalize-space(.)='{caption}']").click()

    def cell_text(self, row, header):
        cell = self.list_cell(row, header)
        boxes = cell.find_elements(By.CSS_SELECTOR, "input, select")
        return boxes[0].get_attribute("value") if boxes else cell.text

    def screen_site(self):
        return (self.find("#site-search").get_attribute("value"),
                self.find("#site-chosen").get_attribute("textContent"))

    # ---- one site for the screen and the list ----

    def test_a_site_chosen_on_the_screen_is_the_lists_and_the_lists_is_the_screens(self):
        self.open_list_file(EXAMPLE)
        self.assertEqual(self.cell_text(0, THICKNESS), "68,7")
        self.find("#show-calc").click()
        self.choose_screen_site("Москва", "Москва (Московская)")
        self.find("#show-list").click()
        self.assertEqual(self.find("#list-site").text, "Москва (Московская)")
        self.assertEqual(self.cell_text(0, THICKNESS), "61,3")
        # One step of the list's history.
        self.assertEqual(self.find("#list-undo").get_attribute("title"),
                         "Отменить изменение пункта строительства")

        self.choose_list_site("Новосибирск")
        self.assertEqual(self.cell_text(0, THICKNESS), "64,2")
        search, chosen = self.screen_site()
        self.assertEqual(search, "Новосибирск")
        self.assertTrue(chosen.startswith("Новосибирск (Новосибирская): наиболее холодная пятидневка −36 °C"))
        # Undone in the list, the screen follows it back.
        self.find("#list-undo").click()
        self.assertEqual(self.screen_site()[0], "Москва")
        # "Без пункта" clears both.
        self.choose_list_site("", answer="none")
        self.assertEqual(self.find("#list-site").text, "—")
        self.assertEqual(self.screen_site(), ("", ""))
        self.assertEqual(self.cell_text(0, THICKNESS), "68,7")

    def test_the_screen_cleared_of_its_site_clears_the_lists(self):
        self.open_list_file(EXAMPLE)
        self.find("#show-calc").click()
        self.choose_screen_site("Москва", "Москва (Московская)")
        search = self.find("#site-search")
        search.send_keys(Keys.CONTROL, "a")
        search.send_keys(Keys.DELETE)
        self.find("#show-list").click()
        self.assertEqual(self.find("#list-site").text, "—")
        self.assertEqual(self.cell_text(0, THICKNESS), "68,7")

    def test_after_a_reload_the_screen_and_the_list_show_the_one_site(self):
        self.open_list_file(EXAMPLE)
        self.find("#show-calc").click()
        self.choose_screen_site("Москва", "Москва (Московская)")
        self.find("#show-list").click()
        self.choose_list_site("Новосибирск")
        self.find("#show-calc").click()
        self.choose_calculation("по нормам теплового потока")
        self.type_into(self.find("#input-air"), "-30")
        self.find("#show-list").click()
        time.sleep(0.4)  # past the pause before a changed list is written
        self.open_page()
        self.assertEqual(self.find("#list-site").text, "Новосибирск (Новосибирская)")
        self.assertEqual(self.cell_text(0, THICKNESS), "64,2")
        self.find("#show-calc").click()
        self.assertEqual(self.screen_site()[0], "Новосибирск")
        # The site came back with the screen, so its typed air was not forgotten.
        self.assertEqual(self.find("#input-air").get_attribute("value"), "-30")

    # ---- the supports and the season on the screens ----

    def test_the_supports_of_types_1_and_5_give_the_tools_figures(self):
        cases = [
            ("по нормам теплового потока", "подвижные опоры", ["1", "--supports", "movable"],
             "Толщина тепловой изоляции = 85,8 мм"),
            ("по нормам теплового потока", "подвесные опоры", ["1", "--supports", "hangers"],
             "Толщина тепловой изоляции = 69,7 мм"),
            ("канальная прокладка", "бесканальная прокладка", ["5", "--supports", "channel-less"],
             "Толщина тепловой изоляции = 38,2 мм"),
            ("по нормам теплового потока", "без учета опор", ["1"], "Толщина тепловой изоляции = 64,8 мм"),
        ]
        for calculation, supports, args, line in cases:
            with self.subTest(supports=supports):
                self.choose_calculation(calculation)
                self.choose_option(supports)
                self.assertEqual(self.find("#result .result-line").text, line)
                self.assertEqual(self.result_texts(), tool(*args).decode().splitlines())
        group = self.driver.find_element(By.XPATH, "//fieldset[legend='Опоры']")
        self.assertEqual(group.get_attribute("title"),
                         "Коэффициент дополнительных потерь K через опоры (СП 61.13330.2012, "
                         "таблица В.1); без учета опор K = 1")

    def test_the_channel_in_the_heating_season_at_a_site_gives_the_tools_figure(self):
        self.choose_screen_site("Новосибирск", "Новосибирск (Новосибирская)")
        self.choose_calculation("канальная прокладка")
        self.choose_option("отопительный период")
        # The site proposes its subject's region, Западная Сибирь.
        self.assertTrue(self.find("input[name='option-region'][value='2']").is_selected())
        self.assertEqual(self.find("#result .result-line").text, "Толщина тепловой изоляции = 32,6 мм")
        expected = tool("5", "--season", "heating-season", "--region", "2").decode().splitlines()
        self.assertEqual(self.result_texts(), expected)

    def test_the_air_box_by_all_criteria_at_a_site_names_each_criterions_figure(self):
        self.choose_screen_site("Москва", "Москва (Московская)")
        self.choose_calculation("по всем критериям")
        hint = ("Не задана: каждый критерий берет свою температуру пункта строительства Москва — "
                "по нормам теплового потока: 5,9 °C, средняя годовая температура воздуха; "
                "по температуре поверхности: 24,8 °C, средняя максимальная температура наиболее "
                "теплого месяца; против замерзания: −23 °C, температура наиболее холодной пятидневки "
                "обеспеченностью 0,92 (СП 131.13330.2025)")
        self.assertEqual(self.find("#input-air").get_attribute("value"), "")
        self.assertEqual(self.find("#hint-air").text, hint)
        # In the heating period the norms take its mean.
        self.choose_option("отопительный период")
        self.assertIn("по нормам теплового потока: −1,7 °C, средняя температура отопительного периода;",
                      self.find("#hint-air").text)
        # An air typed is the pipe's: the hint goes; cleared, it comes back.
        self.type_into(self.find("#input-air"), "-5")
        self.assertFalse(self.find("#hint-air").is_displayed())
        box = self.find("#input-air")
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys(Keys.DELETE, Keys.TAB)
        self.assertTrue(self.find("#hint-air").text.startswith("Не задана: каждый критерий"))
        # Indoors no criterion takes the site's air.
        self.choose_option("в помещении")
        self.assertFalse(self.find("#hint-air").is_displayed())

    # ---- the toolbar and the status line ----

    FILE_COMMANDS = ["list-new", "list-open-file", "list-save", "list-save-as", "list-csv",
                     "list-xlsx", "list-protocol", "list-print"]

    def test_the_toolbar_stands_on_one_line_with_the_file_commands_under_a_menu(self):
        self.driver.set_window_size(1366, 768)
        self.find("#show-list").click()
        tops = self.driver.execute_script(
            "return [...document.querySelectorAll('#list .toolbar > *')].map(e => e.getBoundingClientRect().top)")
        self.assertGreater(len(tops), 5)
        self.assertEqual(len(set(tops)), 1, tops)
        self.assertFalse(self.find("#list-new").is_displayed())
        # From the keyboard: Enter opens the menu on its first command, the
        # arrows walk every command in order, Escape closes it.
        menu = self.find("#list-file-menu")
        self.driver.execute_script("arguments[0].focus()", menu)
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertEqual(menu.get_attribute("aria-expanded"), "true")
        walked = [self.driver.execute_script("return document.activeElement.id")]
        for _ in self.FILE_COMMANDS[1:]:
            ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
            walked.append(self.driver.execute_script("return document.activeElement.id"))
        self.assertEqual(walked, self.FILE_COMMANDS)
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertEqual(menu.get_attribute("aria-expanded"), "false")
        self.assertEqual(self.driver.execute_script("return document.activeElement.id"), "list-file-menu")
        self.assertFalse(self.find("#list-save").is_displayed())
        # A command chosen with the mouse runs and closes the menu.
        self.file_command("#list-csv")
        self.assertTrue(self.downloaded("ведомость.csv"))
        self.assertEqual(menu.get_attribute("aria-expanded"), "false")

    def test_the_status_line_counts_rows_cylinders_and_volume(self):
        self.find("#show-list").click()
        self.assertEqual(self.find("#list-summary-line").get_attribute("textContent"),
                         "Строк: 0   Цилиндров: 0 шт.   Объем изоляции: 0,000 м³")
        self.open_list_file(EXAMPLE)
        self.assertEqual(self.find("#list-summary-line").get_attribute("textContent"),
                         "Строк: 8   Цилиндров: 377 шт.   Объем изоляции: 16,308 м³")
        # Cold water at 300 °C air stops: its row counts without a result.
        self.type_into(self.list_cell(4, "Температура воздуха, °C").find_element(By.CSS_SELECTOR, "input"), "300")
        self.assertEqual(self.find("#list-summary-line").get_attribute("textContent"),
                         "Строк: 8, без результата: 1   Цилиндров: 352 шт.   Объем изоляции: 16,103 м³")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
