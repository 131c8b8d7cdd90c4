#!/usr/bin/env python3
"""A loopback TCP proxy that makes every connection behave as if the server were one
round trip (RTT) away: every byte waits half the RTT in each direction, and a new
connection carries data only once its (simulated) TCP handshake is done, one RTT after
the client's connect. A refused connection behind the proxy is reset at that moment too.

usage: delayproxy.py --rtt-ms N --log FILE NAME=LISTEN-PORT:TARGET-PORT...

Each NAME=LISTEN-PORT:TARGET-PORT listens on 127.0.0.1:LISTEN-PORT and forwards to
127.0.0.1:TARGET-PORT; NAME=LISTEN-PORT:TARGET-PORT/N does so for N consecutive ports.
The log gets one line per connection event: "EPOCH-MS NAME open|refused|close ID".
The proxy stops by itself when the process that started it ends, and on SIGTERM/SIGINT.
"""
import argparse
import asyncio
import os
import signal
import socket
import struct
import sys
import time


def now_ms():
    return time.time() * 1000


class Log:
    def __init__(self, path):
        self.file = open(path, "a", buffering=1)

    def event(self, name, what, connection):
        self.file.write(f"{now_ms():.1f} {name} {what} {connection}\n")


async def pump(reader, writer, delay, earliest):
    """Copies reader to writer, each chunk delay seconds after it came (and no earlier
    than earliest + delay), in order; passes the end of the stream on the same way."""
    loop = asyncio.get_running_loop()
    queue = asyncio.Queue()

    async def deliver():
        while True:
            due, data = await queue.get()
            wait = due - loop.time()
            if wait > 0:
                await asyncio.sleep(wait)
            if data is None:
                if writer.can_write_eof():
                    writer.write_eof()
                return
            writer.write(data)
            await writer.drain()

    delivery = asyncio.create_task(deliver())
    try:
        while True:
            data = await reader.read(65536)
            queue.put_nowait((max(loop.time(), earliest) + delay, data or None))
            if not data:
                break
        await delivery
    except (ConnectionError, OSError):
        delivery.cancel()
        raise


def reset(writer):
    # SO_LINGER 0: close with a reset, as a refused connection looks to the client.
    sock = writer.get_extra_info("socket")
    if sock is not None:
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    writer.close()


class Proxy:
    def __init__(self, rtt_ms, log):
        self.rtt = rtt_ms / 1000
        self.log = log
        self.next_id = 1

    async def serve(self, name, target, client_reader, client_writer):
        loop = asyncio.get_running_loop()
        accepted = loop.time()
        connection = self.next_id
        self.next_id += 1
        self.log.event(name, "open", connection)
        # The client's handshake would take one round trip before any data could go.
        await asyncio.sleep(self.rtt)
        try:
            server_reader, server_writer = await asyncio.open_connection("127.0.0.1", target)
        except OSError:
            self.log.event(name, "refused", connection)
            reset(client_writer)
            return
        half = self.rtt / 2
        try:
            await asyncio.gather(
                pump(client_reader, server_writer, half, accepted + self.rtt),
                pump(server_reader, client_writer, half, accepted),
            )
        except (ConnectionError, OSError):
            pass
        finally:
            self.log.event(name, "close", connection)
            server_writer.close()
            client_writer.close()


def mappings(texts):
    for text in texts:
        name, ports = text.split("=", 1)
        listen, target = ports.split(":")
        count = 1
        if "/" in target:
            target, count = target.split("/")
        for i in range(int(count)):
            yield (name if int(count) == 1 else f"{name}{i}"), int(listen) + i, int(target) + i


async def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rtt-ms", type=float, required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("mapping", nargs="+")
    arguments = parser.parse_args()
    proxy = Proxy(arguments.rtt_ms, Log(arguments.log))
    servers = []
    for name, listen, target in mappings(arguments.mapping):
        servers.append(await asyncio.start_server(
            lambda r, w, name=name, target=target: proxy.serve(name, target, r, w),
            "127.0.0.1", listen))
    stop = asyncio.Event()
    loop = asyncio.get_running_loop()
    for number in (signal.SIGTERM, signal.SIGINT):
        loop.add_signal_handler(number, stop.set)
    print("ready", flush=True)
    parent = os.getppid()
    while not stop.is_set() and os.getppid() == parent:
        try:
            await asyncio.wait_for(stop.wait(), 1)
        except asyncio.TimeoutError:
            pass
    for server in servers:
        server.close()


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        sys.exit(0)
