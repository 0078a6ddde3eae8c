#!/usr/bin/env python3
"""The annual heat loss of random pipe lists, as the tool prints it, against a
model of its own written here from the formulas of the norms, without any of
the program's code: for each pipe the flux through the cylinder the tool chose
at the norms' design conditions, times the length, the hours of its season and
the list's factor of additional losses.

    q = (t_w - t_e) / (ln(D/d) / (2 pi lambda) + 1 / (alpha pi D))   W/m
    Q = q L h k / 10^6                                               MWh a year

lambda: the conductivity of the glass-fibre cylinders at the norms' mean
temperature of the layer, (t_w + 40)/2 indoors and t_w/2 outdoors; alpha 29
outdoors, 11 indoors, 6 indoors under a metal cover; t_e the norms' air: given
for the norms, else outdoors the site's mean of the year (of the heating
period for a pipe working only then), else the pipe's air (20 °C when not
given). h: 8760 all year; in the heating period the hours given for the pipe,
else the site's days of 8 °C or below times 24, else no figure; an hours
option given without a season says no hours, only those given for the pipe.
Over 5000 h take the norms of over 5000 h: an hours option against the hours
of the season given with it, or no table known, leaves the pipe no figure. A
pipe of types 2 to 4 has a figure too, through its own cylinder, with the
norms' air of the calculation by all criteria; t_w is the water's for freezing
(20 °C when not given), and a pipe whose medium is below the norms' tables
(50 °C indoors, 20 °C outdoors) or not warmer than t_e has none.

Usage: annual_loss_agreement_test.py REZADIV_CALC STATIONS.csv
"""
import csv
import json
import math
import os
import random
import subprocess
import sys
import tempfile
import unittest

TOOL = ""
STATIONS = []
PROJECTS = 200
PIPES_PER_PROJECT = 8
RELATIVE = 1e-9

RUSSIAN = dict(os.environ, LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8", LANGUAGE="ru")

# (from, to, intercept, slope): lambda = intercept + slope (t - from) for
# from <= t < to; 0.04 W/(m·°C) outside the measured range.
CONDUCTIVITY = [
    (0.0, 50.0, 0.034, 0.00008),
    (50.0, 100.0, 0.038, 0.00012),
    (100.0, 150.0, 0.044, 0.00018),
    (150.0, 200.0, 0.053, 0.00022),
]
START_AIR = 20.0
START_WATER = 20.0
# The coldest medium the tables of the norms hold a figure for, °C: indoors, outdoors.
NORMS_LOWEST_MEDIUM = {True: 50.0, False: 20.0}
HOURS_IN_YEAR = 8760.0
DIAMETERS_MM = [57, 76, 89, 108, 133, 159, 219]


def conductivity(t):
    for low, high, intercept, slope in CONDUCTIVITY:
        if low <= t < high:
            return intercept + slope * (t - low)
    return 0.04


def read_stations(path):
    with open(path, encoding="utf-8", newline="") as file:
        return [{"id": int(row["id"]), "days_8": float(row["days_8"]),
                 "mean_8": float(row["mean_8"]), "year_mean": float(row["year_mean"])}
                for row in csv.DictReader(file)]


def random_pipe(rng, number):
    """A pipe of a random calculation with inputs the model reads."""
    calculation = rng.choice(["all", "all", "all", 1, 1, 1, 5, 2, 3, 4])
    pipe = {"mark": f"Т{number}", "description": "", "length_m": round(rng.uniform(0.5, 400), 2),
            "calculation": calculation, "values": {}}
    values = pipe["values"]
    if calculation == 5:
        values["diameter"] = rng.choice([108, 133, 159, 219])
        values["supply"] = rng.choice([70, 90, 110, 130, 150])
        values["return"] = rng.choice([40, 50, 70])
        values["width"] = rng.choice([0.8, 1.2, 1.5])
        values["height"] = rng.choice([0.6, 0.8])
        # The list takes no start value: the ground of the window's start screen.
        values["ground"] = 5
        values["ground-conductivity"] = 1.8
        values["depth"] = 2
        random_hours(rng, pipe)
        return pipe
    indoors = rng.random() < 0.5
    pipe["location"] = "indoors" if indoors else "outdoors"
    if calculation in ("all", 1, 3) or rng.random() < 0.5:
        pipe["cover"] = rng.choice(["metal", "non-metal"])
    values["diameter"] = rng.choice(DIAMETERS_MM)
    cold = calculation == "all" and indoors and rng.random() < 0.15
    values["coolant"] = rng.choice([2, 5, 8]) if cold else rng.choice(range(60, 281, 10))
    if cold:
        values["air"] = rng.choice([20, 22, 25])
        values["humidity"] = rng.choice([40, 50, 60])
    elif rng.random() < 0.6 or indoors:
        values["air"] = rng.choice([-10, 0, 5, 15, 20, 25]) if not indoors else rng.choice([15, 20, 25])
    if calculation == "all" and indoors and not cold and rng.random() < 0.6:
        # A warm room and a hot pipe under metal: the surface temperature
        # often asks for a thicker cylinder than the norms.
        pipe["cover"] = "metal"
        values["air"] = 25
        values["coolant"] = rng.choice([100, 200, 220, 240, 260, 280])
        # Without the supports' K the norms ask for less.
        values["loss_k"] = 1
    if calculation == "all" and rng.random() < 0.2:
        values["air_norms"] = rng.choice([-5, 0, 5, 10])
    if calculation == 3:
        values["surface"] = 45
    if calculation == 4:
        values["no-flow-hours"] = 2
        values["air"] = -20
        values["wall"] = 4
        values["water"] = 20
    if calculation in ("all", 1):
        random_hours(rng, pipe)
        if calculation == "all" and rng.random() < 0.3:
            pipe["service_zone"] = "no"
    if calculation in ("all", 1) and "loss_k" not in values and rng.random() < 0.4:
        if rng.random() < 0.5:
            pipe["supports"] = rng.choice(list(SUPPORTS_K))
        else:
            values["loss_k"] = rng.choice([1, 1.05, 1.3])
    return pipe


def random_hours(rng, pipe):
    """The season, the hours of the heating period and the hours option, or not."""
    if rng.random() < 0.5:
        pipe["season"] = "heating-season"
    elif rng.random() < 0.5:
        pipe["season"] = "year-round"
    if rng.random() < 0.3:
        pipe["heating_hours"] = rng.choice([1200, 3000.5, 4848, 8760])
    if rng.random() < 0.2:
        pipe["hours"] = rng.choice(["over-5000", "up-to-5000"])


def random_project(rng):
    project = {"format": "rezadiv-project", "version": 2, "object": "Проверка",
               "designer": "", "checker": "", "pipes": []}
    if rng.random() < 0.7:
        project["site"] = rng.choice(STATIONS)["id"]
    if rng.random() < 0.7:
        project["loss_factor"] = rng.choice([1.05, 1.1, 1.15, 1.2, 1.25, 1.5, 2, 3])
    project["pipes"] = [random_pipe(rng, i + 1) for i in range(PIPES_PER_PROJECT)]
    return project


def indoors(pipe):
    """Condensation is calculated indoors whatever the row says."""
    return pipe["calculation"] == 2 or pipe.get("location") == "indoors"


def medium(pipe):
    """The temperature the norms take for the medium, °C."""
    if pipe["calculation"] == 4:
        return pipe["values"].get("water", START_WATER)
    return pipe["values"]["coolant"]


def norms_air(pipe, site):
    """The air the norms take for a pipe, °C."""
    values = pipe["values"]
    outdoors = not indoors(pipe)
    heating = pipe.get("season") == "heating-season"
    by_all = pipe["calculation"] in ("all", 2, 3, 4)
    if by_all and "air_norms" in values:
        return values["air_norms"]
    # The norms' own calculation reads the air typed into its box before the site's.
    if not by_all and "air" in values:
        return values["air"]
    if outdoors and site is not None:
        return site["mean_8"] if heating else site["year_mean"]
    return values.get("air", START_AIR)


def hours(pipe, site):
    if "season" not in pipe and "hours" in pipe:
        return pipe.get("heating_hours")
    if pipe.get("season") != "heating-season":
        return HOURS_IN_YEAR
    if "heating_hours" in pipe:
        return pipe["heating_hours"]
    if site is not None:
        return site["days_8"] * 24
    return None


def table_known(pipe, site):
    """False where the norms stop: the hours option against the hours of the
    season given with it, or neither the option nor the hours known."""
    h = hours(pipe, site)
    if "hours" not in pipe:
        return h is not None
    if "season" in pipe and h is not None:
        return (h > 5000) == (pipe["hours"] == "over-5000")
    return True


def norms_flux(pipe, site, cylinder):
    """The flux through the cylinder at the norms' conditions, W/m."""
    values = pipe["values"]
    inside = indoors(pipe)
    t_w = medium(pipe)
    t_e = norms_air(pipe, site)
    d = values["diameter"] / 1000
    outer = d + 2 * cylinder["thickness_mm"] / 1000
    lam = conductivity((t_w + 40) / 2 if inside else t_w / 2)
    alpha = (6.0 if pipe.get("cover") == "metal" else 11.0) if inside else 29.0
    resistance = math.log(outer / d) / (2 * math.pi * lam) + 1 / (alpha * math.pi * outer)
    return (t_w - t_e) / resistance


# K of additional losses by the supports (SP 61.13330.2012, table В.1): below
# DN 150 (the pipe of 159 mm) and from it.
SUPPORTS_K = {"movable": (1.2, 1.15), "hangers": (1.05, 1.05), "non-metal": (1.7, 1.7),
              "channel-less": (1.15, 1.15)}


def loss_k(pipe, factor):
    """K of the pipe's additional losses: its own; else that of its supports;
    else the file's one factor; else a steel pipe on movable supports."""
    if "loss_k" in pipe["values"]:
        return pipe["values"]["loss_k"]
    supports = pipe.get("supports")
    if supports is None and factor is not None:
        return factor
    below, above = SUPPORTS_K[supports or "movable"]
    return below if pipe["values"]["diameter"] < 159 else above


def expected_loss(pipe, site, factor, line):
    """The model's annual loss of a row, MWh, or None; and what it rests on."""
    calculation = pipe["calculation"]
    cylinder = line["cylinder"]
    if cylinder is None:
        return None, "no figure"
    if not table_known(pipe, site):
        return None, "no table"
    h = hours(pipe, site)
    if h is None:
        return None, "no hours"
    if calculation == 5:
        # The channel's flux comes from its own heat balance with the soil,
        # which the norms' formula above does not describe: the model takes
        # the two fluxes the tool printed and checks the rest of the chain.
        check = line["check"]
        q = check["supply_heat_flux_w_m"] + check["return_heat_flux_w_m"]
        return q * pipe["length_m"] * h * factor / 1e6, f"channel, h={h}"
    t_e = norms_air(pipe, site)
    if calculation != 1 and (medium(pipe) <= t_e or medium(pipe) < NORMS_LOWEST_MEDIUM[indoors(pipe)]):
        return None, "cold pipe"
    q = norms_flux(pipe, site, cylinder)
    return q * pipe["length_m"] * h * factor / 1e6, f"q={q}, h={h}"


class AnnualLossAgreement(unittest.TestCase):
    def test_random_lists_agree_with_the_model(self):
        rng = random.Random(20261219)
        figures = 0
        cases = {"all": 0, 1: 0, 5: 0, 3: 0, 4: 0, "heating": 0, "governed by another": 0}
        with tempfile.TemporaryDirectory(prefix="rezadiv-annual-") as folder:
            for n in range(PROJECTS):
                project = random_project(rng)
                path = os.path.join(folder, f"list{n}.json")
                with open(path, "w", encoding="utf-8") as file:
                    json.dump(project, file, ensure_ascii=False)
                run = subprocess.run([TOOL, "--project", path, "--json"], env=RUSSIAN,
                                     capture_output=True, text=True, check=False)
                self.assertIn(run.returncode, (0, 1), run.stderr)
                lines = [json.loads(line) for line in run.stdout.splitlines()]
                self.assertEqual(len(lines), len(project["pipes"]) + 1)
                site = next((s for s in STATIONS if s["id"] == project.get("site")), None)
                factor = project.get("loss_factor")
                total = 0.0
                for pipe, line in zip(project["pipes"], lines):
                    expected, basis = expected_loss(pipe, site, loss_k(pipe, factor), line)
                    actual = line["annual_heat_loss_mwh"]
                    where = f"list {n}, {pipe['mark']}: {json.dumps(pipe, ensure_ascii=False)}"
                    if expected is None:
                        self.assertIsNone(actual, f"{where}: {basis}")
                        continue
                    self.assertIsNotNone(actual, f"{where}: {basis}")
                    self.assertTrue(math.isclose(actual, expected, rel_tol=RELATIVE),
                                    f"{where}: {actual!r} against {expected!r} ({basis})")
                    total += expected
                    figures += 1
                    cases[pipe["calculation"]] += 1
                    cases["heating"] += pipe.get("season") == "heating-season"
                    cases["governed by another"] += line.get("governing") not in (None, 1)
                sums = lines[-1]
                self.assertTrue(math.isclose(sums["annual_heat_loss_mwh"], total,
                                             rel_tol=RELATIVE, abs_tol=1e-12))
                self.assertTrue(math.isclose(sums["annual_heat_loss_gcal"], total / 1.163,
                                             rel_tol=RELATIVE, abs_tol=1e-12))
        # The random lists reach every path the model has a figure for.
        for case, count in cases.items():
            self.assertGreater(count, 5, f"too few pipes of {case}: {cases}")
        self.assertGreater(figures, 100)


if __name__ == "__main__":
    TOOL = sys.argv[1]
    STATIONS = read_stations(sys.argv[2])
    unittest.main(argv=[sys.argv[0]])
