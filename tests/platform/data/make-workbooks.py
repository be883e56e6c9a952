#!/usr/bin/python3
"""Makes the workbooks of this folder with other programs (python3-openpyxl, python3-xlwt and LibreOffice)."""

import datetime
import os
import subprocess
import tempfile

import openpyxl
import xlwt
from openpyxl.styles import Alignment, Border, Color, Font, PatternFill, Side

book = openpyxl.Workbook()
sheet = book.active
sheet["B2"] = "Menu 菜单"
sheet["B2"].font = Font(name="DejaVu Sans", size=14, bold=True, italic=True, underline="single", color="00FF00")
sheet["B2"].fill = PatternFill("solid", fgColor="0000FF")
sheet["B2"].alignment = Alignment(horizontal="center", vertical="center")
sheet.merge_cells("B2:C3")
sheet["B4"] = 12.5
sheet["B4"].font = Font(size=11, underline="double", color=Color(theme=4))
sheet["B4"].fill = PatternFill("solid", fgColor=Color(indexed=13))
sheet["B4"].alignment = Alignment(horizontal="right", vertical="top")
sheet["C4"] = datetime.date(2024, 2, 29)
sheet["C4"].fill = PatternFill("solid", fgColor=Color(theme=0, tint=-0.5))
sheet["D4"] = datetime.time(13, 0, 5)
sheet["E4"] = True
sheet["B5"] = "tall"
sheet["B5"].font = Font(size=24)
sheet["AB5"] = 7
blue = Side(style="thin", color="0000FF")
for name in ("B4", "C4"):
    sheet[name].border = Border(left=blue, right=blue, top=blue, bottom=blue)
sheet.column_dimensions["B"].width = 20.7109375
sheet.row_dimensions[2].height = 30
book.create_sheet("Second")["A1"] = "not this one"
book.save("formats.xlsx")

book = openpyxl.Workbook()
book.active["XFD1048576"] = "far"
book.save("far-corner.xlsx")

book = xlwt.Workbook()
sheet = book.add_sheet("Old")
sheet.write(0, 0, "Tea 茶")
sheet.write(0, 1, 3)
sheet.write(2, 1, 0.125)
book.save("binary.xls")

# An old binary workbook as LibreOffice (libreoffice-calc-nogui) saves it, from what a user would type in an
# English (USA) sheet: its own number formats for dates, times and money, and the results of its formulas. The
# texts that it shows for the cells are in SpreadsheetTest.cpp; "soffice --convert-to csv" with the options
# below ("save cell contents as shown") gives them again.
typed = """Tea 茶,3,0.125,12.5%
2/29/24,13:00:05,=B1*C1+1,=B1>2
2/29/24 13:00,-1234.5,=1/0,=A2+1
"$1,234.50",-$7.25,1.23E+05,=ROUND(B3/7;2)
12/31/1899,0:00:01,=B2*86400,1/2/1900
"""
with tempfile.TemporaryDirectory() as folder:
    with open(os.path.join(folder, "libreoffice.csv"), "w", encoding="utf-8") as typing:
        typing.write(typed)
    english = "44,34,76,1,,1033,false,true,false,false,false,-1,true"
    subprocess.run(["soffice", "-env:UserInstallation=file://" + folder + "/profile", "--headless",
                    "--infilter=CSV:" + english, "--convert-to", "xls", "--outdir", ".",
                    os.path.join(folder, "libreoffice.csv")], check=True)
    subprocess.run(["soffice", "-env:UserInstallation=file://" + folder + "/profile", "--headless",
                    "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,true",
                    "--outdir", folder, "libreoffice.xls"], check=True)
    with open(os.path.join(folder, "libreoffice.csv"), encoding="utf-8") as shown:
        print(shown.read())

# One small formatted workbook, written in LibreOffice's own flat format and saved by LibreOffice both as an old
# binary workbook (MS Excel 97) and as Office Open XML: the two must come in as the same table.
looks = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
    xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
    xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
    xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
    xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
    xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
    office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
  <office:font-face-decls>
    <style:font-face style:name="Liberation Sans" svg:font-family="'Liberation Sans'"/>
    <style:font-face style:name="DejaVu Serif" svg:font-family="'DejaVu Serif'"/>
  </office:font-face-decls>
  <office:automatic-styles>
    <number:date-style style:name="N1">
      <number:year number:style="long"/><number:text>-</number:text>
      <number:month number:style="long"/><number:text>-</number:text>
      <number:day number:style="long"/>
    </number:date-style>
    <style:style style:name="co1" style:family="table-column">
      <style:table-column-properties style:column-width="2.258cm"/>
    </style:style>
    <style:style style:name="co2" style:family="table-column">
      <style:table-column-properties style:column-width="5.5cm"/>
    </style:style>
    <style:style style:name="ro1" style:family="table-row">
      <style:table-row-properties style:row-height="1.2cm" style:use-optimal-row-height="false"/>
    </style:style>
    <style:style style:name="ro2" style:family="table-row">
      <style:table-row-properties style:row-height="0.6cm" style:use-optimal-row-height="false"/>
    </style:style>
    <style:style style:name="title" style:family="table-cell">
      <style:table-cell-properties fo:background-color="#ffff99" style:vertical-align="middle"
          style:text-align-source="fix" fo:border="0.06pt solid #0000ff"/>
      <style:paragraph-properties fo:text-align="center"/>
      <style:text-properties fo:font-weight="bold" fo:font-size="16pt" fo:color="#c00000"
          style:font-name="Liberation Sans"/>
    </style:style>
    <style:style style:name="date" style:family="table-cell" style:data-style-name="N1">
      <style:table-cell-properties style:text-align-source="fix" fo:border="0.06pt solid #0000ff"/>
      <style:paragraph-properties fo:text-align="end"/>
    </style:style>
    <style:style style:name="label" style:family="table-cell">
      <style:table-cell-properties fo:border="0.06pt solid #0000ff"/>
      <style:text-properties fo:font-style="italic" style:text-underline-style="solid"
          style:text-underline-width="auto" style:text-underline-color="font-color"/>
    </style:style>
    <style:style style:name="filled" style:family="table-cell">
      <style:table-cell-properties fo:background-color="#00b050" style:vertical-align="top"
          style:text-align-source="fix"/>
      <style:paragraph-properties fo:text-align="center"/>
      <style:text-properties fo:color="#ffffff" fo:font-size="12pt" style:font-name="DejaVu Serif"/>
    </style:style>
    <style:style style:name="right" style:family="table-cell">
      <style:table-cell-properties style:vertical-align="bottom" style:text-align-source="fix"/>
      <style:paragraph-properties fo:text-align="end"/>
      <style:text-properties fo:color="#0000ff"/>
    </style:style>
    <style:style style:name="block" style:family="table-cell">
      <style:table-cell-properties fo:background-color="#ccffff" style:vertical-align="middle"/>
    </style:style>
  </office:automatic-styles>
  <office:body>
    <office:spreadsheet>
      <table:table table:name="Menu">
        <table:table-column table:style-name="co1"/>
        <table:table-column table:style-name="co2"/>
        <table:table-column table:style-name="co1" table:number-columns-repeated="2"/>
        <table:table-row table:style-name="ro1">
          <table:table-cell table:style-name="title" table:number-columns-spanned="4"
              table:number-rows-spanned="1" office:value-type="string">
            <text:p>Price list 价目表</text:p>
          </table:table-cell>
          <table:covered-table-cell table:number-columns-repeated="3" table:style-name="title"/>
        </table:table-row>
        <table:table-row table:style-name="ro2">
          <table:table-cell table:style-name="label" office:value-type="string"><text:p>Date</text:p></table:table-cell>
          <table:table-cell table:style-name="date" office:value-type="date" office:date-value="2024-02-29">
            <text:p>2024-02-29</text:p>
          </table:table-cell>
          <table:table-cell table:style-name="filled" office:value-type="string"><text:p>Tea 茶</text:p></table:table-cell>
          <table:table-cell table:style-name="right" office:value-type="float" office:value="12.5"><text:p>12.5</text:p></table:table-cell>
        </table:table-row>
        <table:table-row>
          <table:table-cell table:style-name="block" table:number-columns-spanned="2"
              table:number-rows-spanned="2" office:value-type="string"><text:p>Open daily</text:p></table:table-cell>
          <table:covered-table-cell table:style-name="block"/>
          <table:table-cell office:value-type="string"><text:p>plain</text:p></table:table-cell>
          <table:table-cell table:style-name="right" office:value-type="string"><text:p>right</text:p></table:table-cell>
        </table:table-row>
        <table:table-row>
          <table:covered-table-cell table:style-name="block" table:number-columns-repeated="2"/>
          <table:table-cell/>
          <table:table-cell table:style-name="filled" office:value-type="string"><text:p>end</text:p></table:table-cell>
        </table:table-row>
      </table:table>
    </office:spreadsheet>
  </office:body>
</office:document>
"""
with tempfile.TemporaryDirectory() as folder:
    with open(os.path.join(folder, "libreoffice-looks.fods"), "w", encoding="utf-8") as flat:
        flat.write(looks)
    for output in ("xls:MS Excel 97", "xlsx:Calc MS Excel 2007 XML"):
        subprocess.run(["soffice", "-env:UserInstallation=file://" + folder + "/profile", "--headless",
                        "--convert-to", output, "--outdir", ".", os.path.join(folder, "libreoffice-looks.fods")],
                       check=True)
