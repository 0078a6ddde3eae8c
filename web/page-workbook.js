// The pipe list's workbook (.xlsx), written from the plan the shared library
// lays out for the desktop's workbook too (document/WorkbookPlan.h): the same
// sheets, cells, numbers and print setup, through ExcelJS bundled into the page.
"use strict";

(function () {
  const page = (globalThis.RezadivPage = globalThis.RezadivPage || {});
  const thin = { style: "thin" };
  const looks = {
    plain: {},
    bold: { font: { bold: true } },
    head: {
      font: { bold: true },
      alignment: { wrapText: true, vertical: "top" },
      border: { top: thin, left: thin, bottom: thin, right: thin },
    },
  };

  // The width Excel stores for a column `characters` wide: the digits of the
  // default face (7 pixels each) and the cell's padding (5 pixels), kept to
  // 1/256 of a character, as the desktop's writer stores it too.
  function storedWidth(characters) {
    return Math.floor(((characters * 7 + 5) / 7) * 256) / 256;
  }

  // A1-style name of a column counted from 0.
  function columnName(index) {
    let name = "";
    for (let n = index + 1; n > 0; n = Math.floor((n - 1) / 26)) {
      name = String.fromCharCode(65 + ((n - 1) % 26)) + name;
    }
    return name;
  }

  function addSheet(book, plan) {
    const sheet = book.addWorksheet(plan.name, {
      views: plan.frozen_rows > 0 ? [{ state: "frozen", xSplit: 0, ySplit: plan.frozen_rows }] : [],
    });
    plan.columns.forEach((column, i) => {
      sheet.getColumn(i + 1).width = storedWidth(column.width);
    });
    for (const [row, points] of plan.heights) {
      sheet.getRow(row + 1).height = points;
    }
    for (const [row, column, value, look] of plan.cells) {
      const cell = sheet.getCell(row + 1, column + 1);
      cell.value = value;
      if (typeof value === "number") {
        cell.numFmt = plan.columns[column].format;
      } else {
        Object.assign(cell, looks[look]);
      }
    }
    if (plan.filter) {
      const [r1, c1, r2, c2] = plan.filter;
      sheet.autoFilter = columnName(c1) + (r1 + 1) + ":" + columnName(c2) + (r2 + 1);
    }
    if (plan.print) {
      const p = plan.print;
      Object.assign(sheet.pageSetup, {
        orientation: "landscape", paperSize: p.paper, fitToPage: true,
        fitToWidth: p.pages_wide, fitToHeight: p.pages_high,
        printTitlesRow: (p.repeat_row + 1) + ":" + (p.repeat_row + 1),
        printTitlesColumn: "A:" + columnName(p.repeat_columns_to),
      });
    }
  }

  // The bytes of the workbook of a plan (a promise of an ArrayBuffer).
  page.workbookBytes = function (plan) {
    const book = new globalThis.ExcelJS.Workbook();
    book.title = plan.properties.title;
    book.subject = plan.properties.subject;
    book.creator = plan.properties.author;
    book.description = plan.properties.comments;
    book.created = book.modified = new Date();
    plan.sheets.forEach((sheet) => addSheet(book, sheet));
    return book.xlsx.writeBuffer();
  };
})();
