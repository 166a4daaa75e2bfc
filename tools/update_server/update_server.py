#!/usr/bin/env python3
"""A small update server for trying Brenvik's update by hand, on 127.0.0.1 only.

    tools/update_server/update_server.py FOLDER [--port 8080]

The list request (/cgi-bin/update.cgi, whatever its query) is answered with FOLDER/Update_list.xml;
any other request /NAME with the file FOLDER/NAME when NAME is a plain file name, else 404.
Every request line is logged. Ctrl+C stops it.
"""
import argparse
import http.server
import pathlib

LIST_PATH = "/cgi-bin/update.cgi"


def make_handler(folder: pathlib.Path):
    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            path = self.path.split("?", 1)[0]
            if path == LIST_PATH:
                file = folder / "Update_list.xml"
            else:
                name = path[1:]
                plain = name and "/" not in name and "\\" not in name and name not in (".", "..")
                file = folder / name if plain else None
            if file is None or not file.is_file():
                self.send_error(404)
                return
            body = file.read_bytes()
            self.send_response(200)
            self.send_header("Content-Type", "text/xml" if file.suffix == ".xml" else "application/zip")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", type=pathlib.Path, help="the packages and Update_list.xml")
    parser.add_argument("--port", type=int, default=8080)
    arguments = parser.parse_args()
    server = http.server.HTTPServer(("127.0.0.1", arguments.port), make_handler(arguments.folder.resolve()))
    print(f"Serving {arguments.folder} on 127.0.0.1:{server.server_port}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
