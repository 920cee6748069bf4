#!/usr/bin/python
# -*- coding: utf-8 -*-
# What the keyboard shortcuts of zem-wm are on a host, read through zem-hotkeys: the bindings as
# the editor shows them, and the user's changes as the list zem_hotkeys takes, so that one
# desktop's set can be registered and rolled out to others.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
module: zem_hotkeys_info
short_description: Read the keyboard shortcuts of the zem-wm window manager
description:
  - Returns the bindings of a hotkeys file of zem-wm, merged with the system hotkeys file for
    the user's own, as C(zem-hotkeys list --json) gives them.
  - Returns the export of C(zem-hotkeys export), which holds the user's changes against the system
    hotkeys file (or, with I(all), every binding) as a list that M(zem.desktop.zem_hotkeys) takes as
    I(bindings), with I(exclusive=true) to give another account the same bindings.
  - Changes nothing; supports check mode.
options:
  path:
    description: Another hotkeys file, taken alone; default the user's own, merged with the system file.
    type: path
  all:
    description: The export holds every binding shown, not only the user's changes.
    type: bool
    default: false
  executable:
    description: The zem-hotkeys program to run.
    type: str
    default: zem-hotkeys
author:
  - zem-admin-hotkeys developers
'''

EXAMPLES = r'''
- name: The shortcuts of the reference desktop
  zem.desktop.zem_hotkeys_info:
  register: reference
  delegate_to: reference-desk

- name: The same shortcuts on every desk
  zem.desktop.zem_hotkeys:
    bindings: "{{ reference.export }}"
    exclusive: true
'''

RETURN = r'''
bindings:
  description: Every binding shown, each with key, shown, function, command, action and source.
  type: list
  elements: dict
  returned: always
export:
  description: The user's changes (every binding with I(all)), each with key, target and state.
  type: list
  elements: dict
  returned: always
path:
  description: The hotkeys file read; the user's own when I(path) is not given.
  type: str
  returned: always
'''

import json

from ansible.module_utils.basic import AnsibleModule


def run(module, command, data=None):
    rc, out, err = module.run_command(command, data=data)
    # 1: a warning, such as a key no list can name, which stays out of the export.
    if rc == 1 and err.strip():
        module.warn(err.strip())
    elif rc != 0:
        module.fail_json(msg=err.strip() or 'zem-hotkeys failed', rc=rc, stderr=err, stdout=out)
    try:
        return json.loads(out)
    except ValueError:
        module.fail_json(msg='zem-hotkeys gave no JSON answer', stdout=out, stderr=err)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            path=dict(type='path'),
            all=dict(type='bool', default=False),
            executable=dict(type='str', default='zem-hotkeys'),
        ),
        supports_check_mode=True,
    )
    params = module.params
    executable = module.get_bin_path(params['executable'], required=True) \
        if '/' not in params['executable'] else params['executable']
    target = [params['path']] if params['path'] else []
    bindings = run(module, [executable, 'list', '--json'] + target)
    export = run(module, [executable, 'export'] + (['--all'] if params['all'] else []) + target)
    # An empty list, tried without writing, names the file zem-hotkeys acts on.
    path = params['path'] or run(module, [executable, 'apply-set', '-', '--dry-run', '--json'], data='[]')['path']
    module.exit_json(changed=False, bindings=bindings, export=export, path=path)


if __name__ == '__main__':
    main()
