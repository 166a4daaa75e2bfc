#!/usr/bin/env python3
"""Makes an update package for the update server: the ZIP file STEM.zip in OUT_FOLDER holding the
command file STEM.xml at its top (and any further files given), and adds its Update element to
OUT_FOLDER/Update_list.xml (made when missing).

    tools/update_server/make_package.py COMMANDS.xml OUT_FOLDER [--number N] [--description TEXT] [FILE...]
"""
import argparse
import pathlib
import xml.etree.ElementTree as ElementTree
import zipfile


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("commands", type=pathlib.Path, help="the command file; its stem names the package")
    parser.add_argument("out", type=pathlib.Path, help="the folder the update server serves")
    parser.add_argument("--number", type=int, default=1)
    parser.add_argument("--description", default="")
    parser.add_argument("files", type=pathlib.Path, nargs="*", help="more files for the package's top folder")
    arguments = parser.parse_args()

    arguments.out.mkdir(parents=True, exist_ok=True)
    package = arguments.out / (arguments.commands.stem + ".zip")
    with zipfile.ZipFile(package, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.write(arguments.commands, arguments.commands.name)
        for file in arguments.files:
            archive.write(file, file.name)

    listing = arguments.out / "Update_list.xml"
    tree = ElementTree.parse(listing) if listing.exists() else ElementTree.ElementTree(ElementTree.Element("Updates"))
    for old in [e for e in tree.getroot().findall("Update") if e.get("Url") == "/" + package.name]:
        tree.getroot().remove(old)
    ElementTree.SubElement(tree.getroot(), "Update", Url="/" + package.name, Number=str(arguments.number),
                           Description=arguments.description, Size=str(package.stat().st_size))
    ElementTree.indent(tree, " ")
    tree.write(listing, encoding="utf-8", xml_declaration=True)
    print(f"{package} ({package.stat().st_size} bytes) listed in {listing}")


if __name__ == "__main__":
    main()
