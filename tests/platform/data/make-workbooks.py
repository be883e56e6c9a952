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
