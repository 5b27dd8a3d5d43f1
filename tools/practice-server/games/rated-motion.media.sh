#!/usr/bin/env bash
# Fills a folder with rated-motion's demonstrations, a stick figure that moves between two poses, and its sheet.
set -euo pipefail
cd "$1"

python3 - <<'PYTHON'
import math
import subprocess
import tempfile
from pathlib import Path

FRAMES = 40  # of one movement, there and back, at 20 a second

# A pose is the head, the neck and the hip, then the elbow, hand, knee and foot of each side.
def facing(rise, *side):
    mirrored = [(160 - x, y) for x, y in side]
    return [(x, y - rise) for x, y in [(80, 22), (80, 30), (80, 53), *side, *mirrored]]

def sideways(head, neck, hip, *side):
    return [head, neck, hip, *side, *side]

STANDING = facing(0, (74, 42), (72, 53), (77, 67), (76, 81))
MOVEMENTS = {
    "kinetic-01": (STANDING, facing(0, (71, 22), (68, 11), (77, 67), (76, 81))),
    "kinetic-03": (STANDING, facing(4, (70, 24), (62, 15), (71, 65), (63, 77))),
    "kinetic-05": (sideways((76, 22), (76, 30), (76, 53), (78, 42), (80, 53), (77, 67), (76, 81)),
                   sideways((82, 37), (79, 45), (68, 65), (91, 47), (103, 47), (83, 68), (76, 81))),
}
TREE = facing(0, (68, 29), (56, 26), (80, 67), (80, 81))[:9] + [(94, 61), (81, 66)]


def drawing(pose):
    head, neck, hip = pose[:3]
    lines = [[neck, hip], [neck, *pose[3:5]], [hip, *pose[5:7]], [neck, *pose[7:9]], [hip, *pose[9:11]]]
    path = "".join("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in line) for line in lines)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="960" height="540" viewBox="0 0 160 90">
        <rect width="160" height="90" fill="#FFF1D0"/><rect y="82" width="160" height="8" fill="#D9A15B"/>
        <circle cx="{head[0]:.2f}" cy="{head[1]:.2f}" r="5.5" fill="#2457D6"/>
        <path d="{path}" fill="none" stroke="#2457D6" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>
        </svg>"""


def render(poses, *output):
    with tempfile.TemporaryDirectory() as folder:
        for index, pose in enumerate(poses):
            Path(folder, f"{index}.svg").write_text(drawing(pose))
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-framerate", "20", "-i", f"{folder}/%d.svg", *output], check=True)


for code, (first, second) in MOVEMENTS.items():
    shares = [(1 - math.cos(2 * math.pi * frame / FRAMES)) / 2 for frame in range(FRAMES)]
    poses = [[(x + (u - x) * share, y + (v - y) * share) for (x, y), (u, v) in zip(first, second)] for share in shares]
    render(poses * 3, "-pix_fmt", "yuv420p", "-preset", "veryfast", "-movflags", "+faststart", f"{code}.mp4")
render([TREE], "kinetic-04.png")

ADVICE = ["Clear a space of two steps to every side.", "Warm up by walking on the spot for a minute.",
          "Watch the demonstration once before you begin.", "Move slowly and keep breathing.",
          "Stop if anything hurts."]
text = "BT /F 24 Tf 72 760 Td (Before you exercise) Tj /F 14 Tf 32 TL " + " ".join(f"({line}) '" for line in ADVICE) + " ET"
objects = ["<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
           "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F 5 0 R >> >> >>",
           f"<< /Length {len(text)} >>\nstream\n{text}\nendstream", "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"]
sheet, table = "%PDF-1.4\n", "xref\n0 6\n0000000000 65535 f \n"
for number, body in enumerate(objects, 1):
    table += f"{len(sheet):010} 00000 n \n"
    sheet += f"{number} 0 obj\n{body}\nendobj\n"
Path("sheet.pdf").write_text(f"{sheet}{table}trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n{len(sheet)}\n%%EOF\n")
PYTHON
