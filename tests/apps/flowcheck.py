"""Shared by the traffic tests' checks: the flow server's log and the checks' report.
The log has a line "TAG SENT RECEIVED" per connection; a tag's connections are summed."""


def server_log(path):
    sent, received = {}, {}
    for line in open(path):
        tag, s, r = line.split()
        sent[tag] = sent.get(tag, 0) + int(s)
        received[tag] = received.get(tag, 0) + int(r)
    return sent, received


class Checks:
    def __init__(self):
        self.failures = 0

    def check(self, ok, text):
        print(("ok: " if ok else "FAIL: ") + text)
        self.failures += not ok

    def near(self, value, truth, what, slack=4):
        # 2 %, and a few bytes for the SYN and FIN the kernel counts as acknowledged bytes.
        self.check(abs(value - truth) <= 0.02 * truth + slack, f"{what}: {value} against {truth}")
