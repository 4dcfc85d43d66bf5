# SPDX-License-Identifier: MIT
# Copies the text file IN to OUT with Windows line ends, for Notepad.
file(READ ${IN} text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
