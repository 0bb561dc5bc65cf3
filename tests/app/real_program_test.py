#!/usr/bin/python3
"""The built program driven as a user drives it, on a virtual screen with a window manager.

On a copy of the example field, in settings and work folders of its own: open, edit a well, step
12 months, Close Project, click where the windows stood, Open cancelled, Open the example again,
New, Save As, Exit. After each the program must still run, and Exit must end it with status 0.
Keys go in as a user types them (menu mnemonics), through the X server, so that the window
manager, the event loop and every repaint take part as they do on a desktop.

Usage: real_program_test.py KORVANE_PROGRAM [KORVANE_PROGRAM...] SOURCE_DIR
The first of the programs given that is built is driven. Exits 77 (skipped) when none is built or
there is no Xvfb to run on.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
SCREEN_WIDTH = 1366
SCREEN_HEIGHT = 768
SCREEN = f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24"
# The sanitizer build starts and steps several times slower than the optimised one.
WINDOW_TIMEOUT = 90.0
POLL = 0.1
# A menu opened by its mnemonic needs a moment before the next key reaches it.
MENU_PAUSE = 0.6
# How long a key that work under way swallowed is waited for before it is sent again.
PING_WAIT = 4.0
ABOUT_TITLE = "^About Korvane"


class Failure(Exception):
    pass


class Session:
    def __init__(self, program, env, log, cwd):
        self.env = env
        self.log = log
        self.process = subprocess.Popen(program, env=env, stdout=log, stderr=subprocess.STDOUT, cwd=cwd)

    def alive(self, step):
        status = self.process.poll()
        if status is not None:
            raise Failure(f"the program ended with status {status} during: {step}")

    def xdotool(self, *arguments, check=True):
        result = subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise Failure(f"xdotool {' '.join(arguments)}: {result.stderr.strip()}")
        return result

    def windows(self, title):
        result = self.xdotool("search", "--onlyvisible", "--name", title, check=False)
        return [line for line in result.stdout.split() if line]

    def wait_window(self, title, step, timeout=WINDOW_TIMEOUT, exclude=()):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.alive(step)
            found = [window for window in self.windows(title) if window not in exclude]
            if found:
                return found[-1]
            time.sleep(POLL)
        raise Failure(f"no window titled /{title}/ within {timeout:.0f} s during: {step}")

    def wait_gone(self, title, step, timeout=WINDOW_TIMEOUT, exclude=()):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.alive(step)
            if not [window for window in self.windows(title) if window not in exclude]:
                return
            time.sleep(POLL)
        raise Failure(f"the window titled /{title}/ stayed up during: {step}")

    def geometry(self, window):
        """The window's inside, in screen pixels: x, y, width, height (as xwininfo tells them;
        xdotool counts the window manager's frame twice in the position)."""
        result = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True, text=True)
        values = {}
        for line in result.stdout.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        try:
            keys = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
            return tuple(int(values[key]) for key in keys)
        except (KeyError, ValueError):
            raise Failure(f"xwininfo told no geometry of window {window}: {result.stderr.strip()}")

    def activate(self, window):
        self.xdotool("windowactivate", "--sync", window, check=False)
        self.xdotool("windowfocus", "--sync", window, check=False)

    def keys(self, *keys):
        self.xdotool("key", "--delay", "60", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)

    def choose_file(self, title, path, step):
        """Types `path` into the file dialog titled `title` and accepts it. The name field's
        completer may take the first Return for itself: Return is pressed until the dialog goes."""
        dialog = self.wait_window(title, step)
        self.activate(dialog)
        time.sleep(MENU_PAUSE)
        self.keys("ctrl+a")
        self.type(path)
        time.sleep(MENU_PAUSE)
        end = time.monotonic() + WINDOW_TIMEOUT
        while time.monotonic() < end:
            self.keys("Return")
            wait_end = time.monotonic() + PING_WAIT
            while time.monotonic() < wait_end:
                self.alive(step)
                if not self.windows(title):
                    return
                time.sleep(POLL)
        raise Failure(f"the file dialog /{title}/ stayed up during: {step}")

    def menu(self, window, popup_key, item_key):
        self.activate(window)
        self.keys(popup_key)
        time.sleep(MENU_PAUSE)
        self.keys(item_key)

    def wait_idle(self, window, step):
        """Work under way swallows input: the About box is asked for until it comes, then closed."""
        end = time.monotonic() + WINDOW_TIMEOUT
        while time.monotonic() < end:
            self.menu(window, "alt+h", "a")
            wait_end = time.monotonic() + PING_WAIT
            while time.monotonic() < wait_end:
                self.alive(step)
                found = self.windows(ABOUT_TITLE)
                if found:
                    self.activate(found[-1])
                    self.keys("Escape")
                    self.wait_gone(ABOUT_TITLE, step)
                    return
                time.sleep(POLL)
        raise Failure(f"the program took no input for {WINDOW_TIMEOUT:.0f} s during: {step}")


# A window manager that has not taken the screen in this time is started again: under a loaded
# machine openbox has been seen to stay silent for the whole of a longer wait.
MANAGER_TIMEOUT = 30.0
MANAGER_ATTEMPTS = 3


def tail(path, length=2000):
    try:
        with open(path, errors="replace") as text:
            return text.read()[-length:].strip()
    except OSError:
        return ""


def start_manager(env, log_path):
    """Starts openbox and waits until it has taken the screen. Returns the process, or None with
    what was seen when it did not."""
    with open(log_path, "a") as log:
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=log, stderr=subprocess.STDOUT)
    last_probe = "no answer yet"
    end = time.monotonic() + MANAGER_TIMEOUT
    while time.monotonic() < end:
        # The desktops are counted once the window manager has taken the screen.
        probe = subprocess.run(["xdotool", "get_num_desktops"], env=env, capture_output=True, text=True)
        answer = probe.stdout.strip()
        if probe.returncode == 0 and answer not in ("", "0"):
            return manager, ""
        last_probe = f"xdotool get_num_desktops: status {probe.returncode}, {answer or probe.stderr.strip() or 'nothing'}"
        status = manager.poll()
        if status is not None:
            return None, f"openbox ended with status {status}; last {last_probe}"
        time.sleep(POLL)
    manager.kill()
    manager.wait()
    return None, f"openbox took no screen in {MANAGER_TIMEOUT:.0f} s; last {last_probe}"


def start_display(env, folder):
    """Xvfb on a display it chooses, and openbox on it; returns both processes."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
        pass_fds=(write_end,),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        raise Failure("Xvfb did not start")
    env["DISPLAY"] = ":" + number
    log_path = os.path.join(folder, "openbox.log")
    reasons = []
    for attempt in range(1, MANAGER_ATTEMPTS + 1):
        if server.poll() is not None:
            reasons.append(f"Xvfb on {env['DISPLAY']} ended with status {server.returncode}")
            break
        manager, reason = start_manager(env, log_path)
        if manager:
            if reasons:
                print(f"openbox took the screen at attempt {attempt} after: {'; '.join(reasons)}")
            return server, manager
        reasons.append(f"attempt {attempt}: {reason}")
    if server.poll() is None:
        server.kill()
        server.wait()
    output = tail(log_path)
    raise Failure(
        "openbox did not take the screen: " + "; ".join(reasons) + (f"\nopenbox said:\n{output}" if output else "")
    )


def drive(session, folder):
    saved_as = os.path.join(folder, "project", "new_field.pro")

    step = "start with the example"
    main = session.wait_window("brackwater_field", step)
    session.wait_idle(main, step)

    step = "edit a well (Edit > Well...)"
    session.menu(main, "alt+e", "Return")
    well = session.wait_window("^Well Deliverability", step)
    session.activate(well)
    # Its OK, Cancel and Help stand inside the screen, under a title bar that is on it too.
    time.sleep(MENU_PAUSE)
    x, y, width, height = session.geometry(well)
    if y <= 0 or y + height > SCREEN_HEIGHT or x < 0 or x + width > SCREEN_WIDTH:
        raise Failure(f"the well dialog at {width}x{height}+{x}+{y} is not inside the {SCREEN} screen")
    session.keys("Return")
    session.wait_gone("^Well Deliverability", step)
    session.wait_idle(main, step)

    step = "step 12 months"
    # The keyboard is back in the toolbar's step cell, where opening a project leaves it.
    session.activate(main)
    session.type("12")
    session.keys("Return", "greater")
    session.wait_idle(main, step)

    step = "Close Project (the save question answered No)"
    session.menu(main, "alt+f", "c")
    # The box is captioned "Korvane", as the frame is once no project is open: the frame is no box.
    question = session.wait_window("^Korvane$", step, exclude=(main,))
    session.activate(question)
    session.keys("n")
    session.wait_gone("^Korvane$", step, exclude=(main,))
    session.wait_idle(main, step)

    step = "clicks where the windows stood"
    _, _, width, height = session.geometry(main)
    for fx in (0.15, 0.5, 0.85):
        for fy in (0.3, 0.6, 0.9):
            session.xdotool("mousemove", "--window", main, str(int(width * fx)), str(int(height * fy)))
            session.xdotool("click", "1")
            time.sleep(POLL)
    session.wait_idle(main, step)

    step = "Open cancelled"
    session.menu(main, "alt+f", "o")
    dialog = session.wait_window("^Open Existing Korvane File", step)
    session.activate(dialog)
    session.keys("Escape")
    session.wait_gone("^Open Existing Korvane File", step)
    session.wait_idle(main, step)

    step = "Open the example again"
    session.menu(main, "alt+f", "o")
    # The name goes in quoted: a name that begins like a file of the folder brings up the name
    # field's completion list, and on the virtual screen that list takes every key that follows.
    session.choose_file("^Open Existing Korvane File", '"brackwater_field.pro"', step)
    session.wait_window("brackwater_field", step)
    session.wait_idle(main, step)

    step = "New"
    session.menu(main, "alt+f", "n")
    session.wait_window(r"\[untitled\]", step)
    session.wait_idle(main, step)

    step = "Save As"
    session.menu(main, "alt+f", "a")
    session.choose_file("^Save Korvane File as", os.path.basename(saved_as), step)
    session.wait_window("new_field", step)
    session.wait_idle(main, step)
    if not os.path.isfile(saved_as):
        raise Failure(f"Save As wrote no {saved_as}")

    step = "Exit"
    session.menu(main, "alt+f", "x")
    try:
        status = session.process.wait(timeout=WINDOW_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program was still running after Exit")
    if status != 0:
        raise Failure(f"Exit ended the program with status {status}")


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    candidates, source = sys.argv[1:-1], sys.argv[-1]
    built = [path for path in candidates if os.access(path, os.X_OK)]
    if not built:
        print(f"none of {', '.join(candidates)} is built: that program is not driven")
        return SKIPPED
    program = built[0]
    print(f"driving {program}")
    if not shutil.which("Xvfb"):
        print("Xvfb is not installed: the real program is not driven")
        return SKIPPED
    for tool in ("openbox", "xdotool", "xwininfo"):
        if not shutil.which(tool):
            print(f"{tool} is not installed (scripts/install-deps installs it)", file=sys.stderr)
            return 1

    folder = tempfile.mkdtemp(prefix="korvane-real-")
    env = dict(os.environ)
    processes = []
    session = None
    try:
        config = os.path.join(folder, "config")
        work = os.path.join(folder, "work")
        copy = os.path.join(folder, "project")
        runtime = os.path.join(folder, "runtime")
        for path in (config, work, copy, runtime, os.path.join(folder, "data")):
            os.makedirs(path, mode=0o700)
        for name in ("brackwater_field.pro", "deep_well_lift.vfp"):
            shutil.copy(os.path.join(source, "examples", name), copy)
        with open(os.path.join(config, "korvane.ini"), "w", newline="") as ini:
            ini.write(f"[Paths]\r\nWorkDir={work}/\r\n")
        # Qt's start-up allocations as the window tests suppress them, and the desktop bus library's,
        # which the program loads on a display and never frees.
        suppressions = os.path.join(folder, "lsan.supp")
        with open(os.path.join(source, "tests", "app", "lsan_qt.supp")) as qt, open(suppressions, "w") as out:
            out.write(qt.read() + "\nleak:libdbus-1.so\n")
        env.update(
            {
                "KORVANE_CONFIG_DIR": config,
                "XDG_DATA_HOME": os.path.join(folder, "data"),
                # The instance lock is the run's own: a program running on the desktop is no other copy.
                "XDG_RUNTIME_DIR": runtime,
                "QT_QPA_PLATFORM": "xcb",
                "LSAN_OPTIONS": "suppressions=" + suppressions,
            }
        )
        processes.extend(start_display(env, folder))
        log_path = os.path.join(folder, "program.log")
        with open(log_path, "w") as log:
            # Started in the project's folder, where the file dialogs open: a name is typed, not a
            # path, whose first "/" would bring up the name field's completion list of the root.
            session = Session([program, os.path.join(copy, "brackwater_field.pro")], env, log, copy)
            try:
                drive(session, folder)
            except Failure as failure:
                print(f"FAILED: {failure}", file=sys.stderr)
                log.flush()
                with open(log_path) as written:
                    sys.stderr.write(written.read()[-20000:])
                return 1
        print("the program went through every step and Exit ended it with status 0")
        return 0
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if session and session.process.poll() is None:
            session.process.kill()
            session.process.wait()
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
