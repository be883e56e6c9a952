#!/usr/bin/python3
"""Makes the workbooks of this folder with other programs (python3-openpyxl and python3-xlwt)."""

import datetime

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
